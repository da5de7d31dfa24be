/*
 * Offers the stage to the page's scripts. changedList() turns the display list into plain objects
 * and remembers it, so that the page has nothing to draw while the list stays the same; picture()
 * tells where the bytes of a picture lie, and haloOfImageData() computes halos on pixels that the
 * page supplies. The bindings at the end give the names under which scripts reach all this, and
 * the form in which points, matrices and the like cross over.
 */
#include "platform/web/stage_view.h"

#include <emscripten/bind.h>

#include <limits>

namespace mossgate {
namespace {

using emscripten::val;

val forPage(const Sprite& sprite) {
    val item = val::object();
    item.set("picture", sprite.picture);
    item.set("matrix", sprite.matrix);
    item.set("alpha", sprite.alpha);
    item.set("window", sprite.window);
    // Without a glow the property is left out, and a script reads it as undefined.
    if (sprite.glow) item.set("glow", *sprite.glow);
    return item;
}

val forPage(const Stroke& stroke) {
    val item = val::object();
    item.set("points", val::array(stroke.points));
    item.set("thickness", stroke.thickness);
    item.set("colour", stroke.colour);
    item.set("window", stroke.window);
    return item;
}

val bytesOf(const Image& image) {
    // This is a view into the module's memory and not a copy. It holds only while the pixels stay
    // where they are and the memory does not grow, so it has to be used at once.
    return val(emscripten::typed_memory_view(image.pixels.size(), image.pixels.data()));
}

// From one ImageData to another.
val haloOfImageData(const val& picture, const Glow& glow) {
    Image image{picture["width"].as<int>(), picture["height"].as<int>()};
    // Sized before the view is taken, as resizing may move the pixels. The data of an ImageData
    // has four values per pixel, so one of 10 by 10 needs 400.
    image.pixels.resize(picture["data"]["length"].as<std::size_t>());
    bytesOf(image).call<void>("set", picture["data"]);

    const Image halo = haloOf(image, glow);
    // The size comes from the halo, which need not match that of the picture. The pixels are then
    // copied into the new object's own data, since halo is gone once this returns.
    const val result = val::global("ImageData").new_(halo.width, halo.height);
    result["data"].call<void>("set", bytesOf(halo));
    return result;
}

}  // namespace

// Not inline: the call is what makes the linker keep this file, and the bindings below with it.
StageView::StageView(Stage& stage, const Library& library) : stage_(stage), library_(library) {}

double StageView::nextDue() const {
    const std::optional<Millis> due = stage_.nextDue();
    // Infinity is later than any time, so a script can compare it like any other due time.
    return due ? static_cast<double>(due->count()) : std::numeric_limits<double>::infinity();
}

val StageView::changedList() {
    DisplayList list = stage_.draw();
    // given_ is empty before the first call and then equals no list, so the first call gives a
    // result even for a list with nothing in it.
    if (list == given_) return val::null();
    const val items = val::array();
    for (const auto& item : list) {
        // The kind of each item picks the forPage() overload, so a new kind in the display list
        // needs an overload of its own.
        items.call<void>("push", std::visit([](const auto& drawn) { return forPage(drawn); }, item));
    }
    val changed = val::object();
    changed.set("list", items);
    // Compares with the list given last, so it has to come before given_ is replaced below.
    changed.set("change", changeBetween(given_, list, library_, screen()));
    given_ = std::move(list);
    return changed;
}

val StageView::picture(PictureId id) const {
    const Picture& picture = library_.picture(id);
    val place = val::object();
    place.set("file", library_.bundles()[picture.bundle].name + ".pack");
    place.set("offset", picture.offset);
    place.set("size", picture.size);
    place.set("checksum", picture.checksum);
    return place;
}

EMSCRIPTEN_BINDINGS(stage_view) {
    using namespace emscripten;

    value_object<Point>("Point").field("x", &Point::x).field("y", &Point::y);
    value_object<Rect>("Rect")
        .field("x", &Rect::x)
        .field("y", &Rect::y)
        .field("width", &Rect::width)
        .field("height", &Rect::height);
    // The order here is the order of the indices in a script's array: a is at 0, tx at 4 and ty at
    // 5.
    value_array<Matrix>("Matrix")
        .element(&Matrix::a)
        .element(&Matrix::b)
        .element(&Matrix::c)
        .element(&Matrix::d)
        .element(&Matrix::tx)
        .element(&Matrix::ty);
    value_object<Glow>("Glow")
        .field("colour", &Glow::colour)
        .field("alpha", &Glow::alpha)
        .field("blur", &Glow::blur)
        .field("strength", &Glow::strength)
        .field("quality", &Glow::quality);

    function("haloOf", &haloOfImageData);
    function("haloMargin", &haloMargin);

    // No constructor is bound, so a script cannot make a view and has to be handed one.
    class_<StageView>("StageView")
        .function("advanceTo", &StageView::advanceTo)
        .function("nextDue", &StageView::nextDue)
        .function("animating", &StageView::animating)
        .function("press", &StageView::press)
        .function("move", &StageView::move)
        .function("release", &StageView::release)
        .function("cancelPress", &StageView::cancelPress)
        .function("backKey", &StageView::backKey)
        .function("activate", &StageView::activate)
        .function("deactivate", &StageView::deactivate)
        .function("screen", &StageView::screen)
        .function("finestScreen", &StageView::finestScreen)
        .function("handCursor", &StageView::handCursor)
        .function("changedList", &StageView::changedList)
        .function("picture", &StageView::picture);
}

}  // namespace mossgate
