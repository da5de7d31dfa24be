# The JSON library is only headers, so the host's copy serves the browser too. It is offered through a link, because
# the host's whole include folder would hide the compiler's own C library.
find_path(MOSSGATE_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/host-include)
file(CREATE_LINK ${MOSSGATE_JSON_HEADERS}/nlohmann ${CMAKE_BINARY_DIR}/host-include/nlohmann SYMBOLIC)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${CMAKE_BINARY_DIR}/host-include)
