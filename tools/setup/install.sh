# Sourced by ./play and ./check, from the top of the project.

# Prints the packages of these sections of packages.txt.
packages_for() {
    local section
    for section in "$@"; do
        awk -v wanted="[$section]" '/^\[/ { on = $1 == wanted; next } on && !/^#/' packages.txt
    done
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "$ID" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

is_installed() {
    # Other builds of Node.js bring their own npm, and Debian's package would displace them.
    if [ "$1" = npm ] && command -v npm >/dev/null; then return; fi
    [ "$(dpkg-query --show --showformat '${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# On Debian 12, installs what these sections need and the machine lacks. Elsewhere it can only list them.
install_packages() {
    local package missing=() as_root=()
    if ! is_debian_12; then
        echo "This is not Debian 12. If the build fails, install your system's counterparts of:" >&2
        packages_for "$@" | xargs | fold -s -w 100 >&2
        return
    fi
    for package in $(packages_for "$@"); do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Configures and builds a preset. Further arguments are targets.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
