/*
 * Expands the art sheets' own elements into plain SVG and makes one job per picture. A first pass
 * reads every sheet into a catalogue of pictures, templates and definitions; only then is each
 * picture expanded, so it may refer to things on later sheets. The expansion walks the tree
 * recursively, copying ordinary elements with their variables filled in and replacing template
 * calls, placed pictures and paragraphs by what they stand for. The finished text goes into the
 * job, whose action has it rendered to PNG and, for other targets, encoded as JPEG.
 */
#include "pictures.h"

#include <SDL_image.h>

#include <fstream>
#include <set>
#include <sstream>

#include "common/codes.h"
#include "expression.h"
#include "process.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using pugi::xml_node;

constexpr double kScreenWidth = 1024;
constexpr double kScreenHeight = 768;
constexpr int kJpegQuality = 90;
constexpr int kDeepestNesting = 200;

// Templates start from these names plus their parameters, and shared definitions from these alone,
// so neither sees the variables of the place that uses it.
Scope global_scope() {
    namespace codes = quill::codes;
    return {{"small_locker_code", std::string(codes::kSmallLocker)},
            {"phone_code", std::string(codes::kPhone)},
            {"computer_password", std::string(codes::kComputerPasswords.back())},
            {"bag_code", std::string(codes::kBag)},
            {"last_bag_code", std::string(codes::kLastBag)},
            {"laptop_code", std::string(codes::kLaptop)},
            {"ink", "#14161f"},
            {"wood", "#6b4630"},
            {"brass", "#e3b04b"},
            {"paper", "#efe4c8"},
            {"red", "#b5382f"},
            {"steel", "#8d99a6"}};
}

// The default is substituted too, so it can name a variable, as "{ink}" does. It applies only to a
// missing attribute; one that is present but empty stays empty.
std::string attribute(xml_node node, const char* name, const Scope& scope, const char* otherwise = "") {
    return substitute(node.attribute(name).as_string(otherwise), scope);
}

double number(xml_node node, const char* name, const Scope& scope, const char* otherwise = "") {
    return within(name, [&] { return to_number(attribute(node, name, scope, otherwise)); });
}

std::pair<double, double> pair_of(const std::string& text) {
    const auto words = words_of(text);
    if (words.size() != 2) throw std::runtime_error("'" + text + "' is not two numbers");
    return {to_number(words[0]), to_number(words[1])};
}

/// The scopes in which the body of a <for>, <if> or <let> is read; none for an <if> that does not hold.
std::vector<Scope> scopes_of(xml_node control, const Scope& outer) {
    const std::string_view kind = control.name();
    // One copy of the outer scope or none, so that callers can loop over the result in the same
    // way for all three kinds.
    if (kind == "if") return std::vector<Scope>(number(control, "test", outer) != 0 ? 1 : 0, outer);
    Scope scope = outer;
    if (kind == "let") {
        // Each value is read in the scope built so far, so an attribute can use those written
        // before it.
        for (const auto value : control.attributes()) scope[value.name()] = substitute(value.value(), scope);
        return {scope};
    }
    std::vector<Scope> scopes;
    const auto last = static_cast<int>(number(control, "to", outer));
    // Both bounds are cut to whole numbers and the last is included: 1 to 3 gives three scopes. A
    // `to` below `from` gives none, which leaves the body out.
    for (auto i = static_cast<int>(number(control, "from", outer, "1")); i <= last; ++i) {
        scope[control.attribute("var").as_string("i")] = std::to_string(i);
        scopes.push_back(scope);
    }
    return scopes;
}

bool is_control(std::string_view kind) {
    return kind == "for" || kind == "if" || kind == "let";
}

// Keeps the variables in force where the picture was defined, so that one inside a <for> still has
// its own loop value when it is expanded later. The sheet and node refer to the parsed sources,
// which must outlive it. The frame, in SVG units, is the whole screen unless a size is given.
struct Picture {
    const Source* sheet;
    xml_node node;
    Scope scope;
    double width = kScreenWidth;
    double height = kScreenHeight;
    double left = 0;
    double top = 0;
};

/// All that the sheets define. Names are global, so a prop drawn on one sheet serves any other.
struct Catalogue {
    std::map<std::string, Picture> pictures;
    std::map<std::string, xml_node> templates;
    std::map<std::string, xml_node> definitions;

    // Goes through control elements recursively and passes over elements it does not know. A
    // picture's name is substituted, so a <for> from 1 to 2 around "door{i}" defines door1 and
    // door2. A template's id is taken as written, so a loop that reaches the same template twice
    // fails as a duplicate.
    void read(const Source& sheet, xml_node parent, const Scope& scope) {
        for (const xml_node node : parent.children()) {
            const std::string_view kind = node.name();
            if (is_control(kind)) {
                for (const Scope& inner : scopes_of(node, scope)) read(sheet, node, inner);
            } else if (kind == "picture") {
                add(pictures, attribute(node, "name", scope), framed({&sheet, node, scope}));
            } else if (kind == "template") {
                add(templates, node.attribute("id").value(), node);
            } else if (kind == "defs") {
                // Each child needs an id of its own across all sheets; two without one would both
                // be called "" and clash.
                for (const xml_node item : node.children()) add(definitions, item.attribute("id").value(), item);
            }
        }
    }

private:
    template <class Item>
    static void add(std::map<std::string, Item>& items, const std::string& name, const Item& item) {
        if (!items.emplace(name, item).second) throw std::runtime_error("'" + name + "' is defined twice");
    }

    // A size gives a frame centred on the origin, and `at` moves its centre to a screen position
    // whose y counts up from the bottom, whereas SVG's counts down. Size "200 100" at "300 600"
    // gives left -100 + 300 = 200 and top -50 + 768 - 600 = 118. Without a size, `at` is not
    // looked at.
    static Picture framed(Picture picture) {
        if (picture.node.attribute("size").empty()) return picture;
        std::tie(picture.width, picture.height) = pair_of(attribute(picture.node, "size", picture.scope));
        picture.left = -picture.width / 2;
        picture.top = -picture.height / 2;
        if (!picture.node.attribute("at").empty()) {
            const auto [x, y] = pair_of(attribute(picture.node, "at", picture.scope));
            picture.left += x;
            picture.top += kScreenHeight - y;
        }
        return picture;
    }
};

template <class Item>
const Item& find(const std::map<std::string, Item>& items, const std::string& name, const char* kind) {
    const auto item = items.find(name);
    if (item == items.end()) throw std::runtime_error(std::string("there is no ") + kind + " '" + name + "'");
    return item->second;
}

/// Turns one picture into a plain SVG document that stands on its own.
class Expansion {
public:
    // Holds references, so all three arguments must outlive the expansion. One object serves for
    // one picture, as the document and the known ids are not reset between calls.
    Expansion(const Catalogue& catalogue, const Dialogue& dialogue, const Typesetter& typesetter)
        : catalogue_(catalogue), dialogue_(dialogue), typesetter_(typesetter) {}

    std::string svg_of(const Picture& picture) {
        xml_node svg = add_viewport(document_, picture);
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("stroke-linejoin") = "round";
        svg.append_attribute("stroke-linecap") = "round";
        svg.append_attribute("font-family") = "Comic Neue";
        svg.append_attribute("font-weight") = "bold";
        // This must exist before the children are expanded, because bring_in appends to it as soon
        // as a reference turns up.
        defs_ = svg.append_child("defs");
        expand_children(picture.node, svg, {picture.scope});

        std::ostringstream text;
        // Raw format adds no indentation, which would count as white space inside <text>.
        document_.print(text, "", pugi::format_raw);
        return text.str();
    }

private:
    /// The variables in reach and, inside a template, the <draw> whose children fill its <slot>.
    struct Context {
        Scope scope;
        xml_node call = {};
        // Points to a context further up the call stack, which stays alive while the template's
        // body is expanded. Null outside a template.
        const Context* caller = nullptr;
    };

    void expand_children(xml_node from, xml_node to, const Context& context) {
        // Stops a template or picture that leads back to itself before the stack runs out.
        // Ordinary and control elements count towards the limit as well.
        if (++depth_ > kDeepestNesting) throw std::runtime_error("it draws itself");
        for (const xml_node node : from.children()) expand(node, to, context);
        --depth_;
    }

    void expand(xml_node node, xml_node to, const Context& context) {
        const std::string_view kind = node.name();
        if (node.type() != pugi::node_element) {
            to.append_child(pugi::node_pcdata).set_value(substitute(node.value(), context.scope).c_str());
        } else if (is_control(kind)) {
            for (Scope& scope : scopes_of(node, context.scope)) {
                // The call and caller are handed on, so a <slot> inside a <for>, <if> or <let>
                // still finds its content.
                expand_children(node, to, {std::move(scope), context.call, context.caller});
            }
        } else if (kind == "slot") {
            // The children of the <draw> are read in the caller's context: they see the variables
            // of the place where they were written, and a <slot> among them belongs to the
            // template one level further out. Outside a template a <slot> yields nothing.
            if (context.caller != nullptr) expand_children(context.call, to, *context.caller);
        } else if (kind == "draw") {
            draw_template(node, to, context);
        } else if (kind == "place") {
            place_picture(node, to, context.scope);
        } else if (kind == "paragraph") {
            set_paragraph(node, to, context.scope);
        } else {
            xml_node copy = to.append_child(node.name());
            for (const auto value : node.attributes()) copy_attribute(value, copy, context.scope);
            expand_children(node, copy, context);
        }
    }

    void draw_template(xml_node call, xml_node to, const Context& context) {
        // These name the template or place the drawn group, so a <draw> may carry them even if the
        // template does not declare them. Other undeclared attributes are refused, which catches
        // misspelt parameters.
        static const std::set<std::string_view> kNotParameters = {"template", "x", "y", "scale", "rotate", "opacity"};
        const std::string id = attribute(call, "template", context.scope);
        const xml_node body = find(catalogue_.templates, id, "template");
        for (const auto given : call.attributes()) {
            if (!kNotParameters.contains(given.name()) && body.attribute(given.name()).empty()) {
                throw std::runtime_error("template '" + id + "' has no parameter '" + given.name() + "'");
            }
        }
        Context inner{global_scope(), call, &context};
        // The template's own attributes are its parameters, and their values the defaults. A
        // default is read in the scope built so far, so it can use parameters declared before it,
        // while a given value is read in the caller's scope. A value given as "" still replaces
        // the default, since empty() holds only for a missing attribute.
        for (const auto parameter : body.attributes()) {
            const auto given = call.attribute(parameter.name());
            inner.scope[parameter.name()] =
                given.empty() ? substitute(parameter.value(), inner.scope) : substitute(given.value(), context.scope);
        }
        expand_children(body, add_placed_group(call, to, context.scope), inner);
    }

    void place_picture(xml_node node, xml_node to, const Scope& scope) {
        const Picture& picture = find(catalogue_.pictures, attribute(node, "picture", scope), "picture");
        xml_node viewport = add_viewport(add_placed_group(node, to, scope), picture);
        // Centres the picture on the group's origin, wherever its own frame lies: one of 200 by
        // 100 starts at -100, -50.
        viewport.append_attribute("x") = -picture.width / 2;
        viewport.append_attribute("y") = -picture.height / 2;
        // The picture gets the scope stored with its definition and no caller, so variables from
        // here do not reach it and a <slot> in it stays empty.
        expand_children(picture.node, viewport, {picture.scope});
    }

    void set_paragraph(xml_node node, xml_node to, const Scope& scope) {
        const std::string voice = attribute(node, "voice", scope);
        // Words of a voice clip are used as they stand; only text written in the element itself
        // has variables filled in.
        const std::string words =
            voice.empty() ? substitute(node.child_value(), scope) : find(dialogue_, voice, "voice");
        const double width = number(node, "width", scope);
        const Paragraph paragraph =
            typesetter_.fit(words, width, number(node, "height", scope), number(node, "size", scope, "26"));
        const bool flush_left = attribute(node, "align", scope) == "left";

        xml_node group = add_placed_group(node, to, scope);
        group.append_attribute("font-size") = paragraph.font_size;
        group.append_attribute("text-anchor") = flush_left ? "start" : "middle";
        group.append_attribute("fill") = attribute(node, "fill", scope, "{ink}").c_str();
        // Otherwise a stroke set on an enclosing element would be inherited and outline the
        // letters.
        group.append_attribute("stroke") = "none";
        constexpr double kBaselineBelowMiddle = 0.33;
        // The middle of the first line, chosen so that the block is centred on the group's origin.
        // Three lines of height 30 have their middles at -30, 0 and 30.
        double y = (1 - static_cast<double>(paragraph.lines.size())) * paragraph.line_height / 2;
        for (const std::string& line : paragraph.lines) {
            xml_node text = group.append_child("text");
            text.append_attribute("x") = flush_left ? -width / 2 : 0;
            // SVG places text by its baseline, which is set below the middle of the line: by 8.58
            // at size 26.
            text.append_attribute("y") = y + kBaselineBelowMiddle * paragraph.font_size;
            text.text() = line.c_str();
            y += paragraph.line_height;
        }
    }

    /// Copies an attribute, and brings in the definition it points to, if any.
    void copy_attribute(pugi::xml_attribute from, xml_node to, const Scope& scope) {
        const std::string_view name = from.name();
        const std::string value = substitute(from.value(), scope);
        to.append_attribute(from.name()) = value.c_str();
        // A reference to an id already copied needs nothing from the catalogue. An id must
        // therefore come before the references to it, or bring_in will look for a shared
        // definition of that name.
        if (name == "id") known_ids_.insert(value);
        if (name == "href") bring_in(value.substr(1));
        // Takes what lies between "url(#" and the bracket: "url(#glow)" has its bracket at 9, so
        // four characters from 5 on give "glow".
        if (value.starts_with("url(#")) bring_in(value.substr(5, value.find(')') - 5));
    }

    void bring_in(const std::string& id) {
        // The id is marked as known before the definition is expanded. That way each is copied at
        // most once per document, and definitions that refer to each other do not recurse for
        // ever.
        if (known_ids_.insert(id).second)
            expand(find(catalogue_.definitions, id, "definition"), defs_, {global_scope()});
    }

    // Serves the outermost <svg> and nested ones alike. The size equals that of the viewBox, so
    // the scale stays the same and only the origin moves.
    static xml_node add_viewport(xml_node to, const Picture& picture) {
        const std::string box = to_text(picture.left) + " " + to_text(picture.top) + " " + to_text(picture.width) +
                                " " + to_text(picture.height);
        xml_node svg = to.append_child("svg");
        svg.append_attribute("width") = picture.width;
        svg.append_attribute("height") = picture.height;
        svg.append_attribute("viewBox") = box.c_str();
        return svg;
    }

    // SVG applies the rightmost step first: the content is scaled, then rotated, then moved, so x
    // and y are in the units of the parent. The scale is passed on as text, not as one number, so
    // it can hold two factors, such as "-1 1" for a mirror image.
    static xml_node add_placed_group(xml_node node, xml_node to, const Scope& scope) {
        const std::string transform = "translate(" + to_text(number(node, "x", scope, "0")) + " " +
                                      to_text(number(node, "y", scope, "0")) + ") rotate(" +
                                      to_text(number(node, "rotate", scope, "0")) + ") scale(" +
                                      attribute(node, "scale", scope, "1") + ")";
        xml_node group = to.append_child("g");
        group.append_attribute("transform") = transform.c_str();
        if (!node.attribute("opacity").empty()) group.append_attribute("opacity") = number(node, "opacity", scope);
        return group;
    }

    const Catalogue& catalogue_;
    const Dialogue& dialogue_;
    const Typesetter& typesetter_;
    pugi::xml_document document_;
    xml_node defs_;
    // Ids that are in the document already or are just being brought in.
    std::set<std::string> known_ids_;
    int depth_ = 0;
};

void rasterise(const std::string& svg, const fs::path& file) {
    // The name is fixed, so two jobs must not work in the same folder at the same time.
    const fs::path drawing = file.parent_path() / "drawing.svg";
    const fs::path png = fs::path(file).replace_extension(".png");
    // The temporary stream is closed at the end of this statement, so the whole drawing is on disk
    // before the converter opens it.
    std::ofstream(drawing) << svg;
    run({"rsvg-convert", "--output", png, drawing});
    // For a PNG target the converter has already written the file itself.
    if (png == file) return;

    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!pixels || IMG_SaveJPG(pixels.get(), file.c_str(), kJpegQuality) != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace

std::vector<Job> picture_jobs(const std::vector<Source>& sheets, const Dialogue& dialogue,
                              const Typesetter& typesetter) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Catalogue catalogue;
    for (const Source& sheet : sheets) {
        within(sheet.path, [&] { catalogue.read(sheet, sheet.document.document_element(), global_scope()); });
    }

    std::vector<Job> jobs;
    for (const auto& entry : catalogue.pictures) {
        const Picture& picture = entry.second;
        // Expanding here, rather than when the job runs, brings mistakes in a sheet to light at
        // once, with the sheet and picture named in front. The action keeps its own copy of the
        // SVG and so does not depend on the catalogue, which ends with this function.
        const std::string svg = within(picture.sheet->path.string() + ": " + entry.first,
                                       [&] { return Expansion(catalogue, dialogue, typesetter).svg_of(picture); });
        jobs.push_back({entry.first, picture.sheet->path, svg, [svg](const fs::path& file) { rasterise(svg, file); }});
    }
    return jobs;
}

}  // namespace pack
