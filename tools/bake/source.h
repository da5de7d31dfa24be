#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "platform/stage/library.h"

namespace mossgate::bake {

using Element = pugi::xml_node;

// "content/room1/props.svg:12"
std::string locationOf(Element element);

// Throws a ContentError that names the element's file and line.
[[noreturn]] void fail(Element element, const std::string& what);

bool is(Element element, std::string_view tag);
bool has(Element element, const char* attribute);
// A shape, a text or a group of them, as against a definition such as a gradient.
bool isGraphic(Element element);
// A presentation property, from the `style` attribute or from its own. Empty if the element does not set it.
std::string propertyOf(Element element, std::string_view name);
// The ids that an attribute's value refers to.
std::vector<std::string> referencesIn(pugi::xml_attribute attribute);

// A bundle's SVG with its includes in place, checked for all that the renderer would silently get wrong.
class Source {
public:
    explicit Source(const std::filesystem::path& mainFile);

    Element root() const { return document_.document_element(); }
    bool owns(Element element) const { return element.root() == document_; }
    Element byId(const std::string& id) const { return ids_.at(id); }
    // What the element's `href`, or the `url(#id)` in one of its properties, names. Empty if there is none.
    Element target(Element use) const;
    Element target(Element element, std::string_view property) const;

private:
    void index(Element element);
    void checkReferences(Element element, std::map<Element, bool>& finished) const;

    pugi::xml_document document_;
    std::map<std::string, Element> ids_;
};

}  // namespace mossgate::bake
