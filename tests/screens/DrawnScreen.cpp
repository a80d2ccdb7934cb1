/*
 * Turns a scene dump and a screenshot into data that layout checks can query. load flattens the
 * dump's tree into nodes_, parents before children, and copies the picture into rgba_ as four
 * bytes per pixel; the queries then work from these and change nothing. Questions about structure
 * climb parent indices until -1, while drawing order comes from level and then position in nodes_.
 * contrast joins the two halves: pixelOf maps world points to picture pixels, and pixel reads the
 * colours there.
 */
#include "DrawnScreen.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <rapidjson/document.h>

namespace {

// The array order must match Box's field order: left, bottom, right, top.
DrawnScreen::Box boxOf(const rapidjson::Value& v) {
    return {v[0].GetFloat(), v[1].GetFloat(), v[2].GetFloat(), v[3].GetFloat()};
}

eng::Color4B colourOf(const rapidjson::Value& v) {
    auto c = [&](int k) { return static_cast<std::uint8_t>(v[k].GetInt()); };
    return {c(0), c(1), c(2), c(3)};
}

// Appends v and then its subtree, so a node's index is always above its parent's and siblings keep
// their dump order. drawnAfter and the parent walks depend on this.
void flatten(const rapidjson::Value& v, int parent, float level, bool shown, std::vector<DrawnScreen::Node>& out) {
    DrawnScreen::Node node;
    node.kind = v["kind"].GetString();
    node.name = v["name"].GetString();
    if (v.HasMember("text")) node.text = v["text"].GetString();
    node.bounds = boxOf(v["bounds"]);
    node.parent = parent;
    const float z = v["globalZ"].GetFloat();
    // A globalZ of 0 means the node draws at its parent's level: under a parent at level 5, a
    // child with 0 gets 5 and a child with 2 gets 2.
    node.level = z != 0.f ? z : level;
    node.opacity = v["opacity"].GetInt();
    node.shown = shown && v["visible"].GetBool();
    if (v.HasMember("enabled")) node.enabled = v["enabled"].GetBool();
    if (v.HasMember("ink")) {
        node.hasInk = true;
        node.ink = colourOf(v["ink"]);
    }
    if (v.HasMember("outline")) {
        node.hasOutline = true;
        node.outline = colourOf(v["outline"]);
    }
    // The node is reached again by index, since the recursive calls grow the vector and may move
    // its elements, which would leave a reference dangling.
    const int index = static_cast<int>(out.size());
    out.push_back(node);
    for (const rapidjson::Value& child : v["children"].GetArray())
        flatten(child, index, out[static_cast<std::size_t>(index)].level, out[static_cast<std::size_t>(index)].shown,
                out);
}

// Weighs the two colours by over's alpha and returns an opaque result. Black with alpha 128 over
// white gives about 0.498 * 255, so 127 in each channel.
eng::Color4B blend(eng::Color4B over, eng::Color4B under) {
    const float a = over.a / 255.f;
    auto mix = [a](int o, int u) { return static_cast<std::uint8_t>(std::lround(a * o + (1.f - a) * u)); };
    return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
}

}  // namespace

bool DrawnScreen::Box::inside(const Box& outer, float slack) const {
    return left >= outer.left - slack && bottom >= outer.bottom - slack && right <= outer.right + slack &&
           top <= outer.top + slack;
}

float DrawnScreen::Box::overlap(const Box& other) const {
    const float w = std::min(right, other.right) - std::max(left, other.left);
    const float h = std::min(top, other.top) - std::max(bottom, other.bottom);
    return w > 0.f && h > 0.f ? w * h : 0.f;
}

// The nodes are replaced before the picture is read, so a false return may leave new nodes beside
// old pixels; query the object only after true.
bool DrawnScreen::load(const std::string& dumpPath, const std::string& picturePath, std::string& error) {
    std::ifstream in(dumpPath);
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document dump;
    // A dump that cannot be opened yields empty text, which is a parse error too, so it ends here
    // with the same message.
    if (dump.Parse(text.str().c_str()).HasParseError() || !dump.IsObject()) {
        error = "no scene dump in " + dumpPath;
        return false;
    }
    nodes_.clear();
    visible_ = boxOf(dump["visibleArea"]);
    frameWidth_ = dump["frame"][0].GetFloat();
    frameHeight_ = dump["frame"][1].GetFloat();
    flatten(dump, -1, 0.f, true, nodes_);

    SDL_Surface* raw = IMG_Load(picturePath.c_str());
    if (!raw) {
        error = "no screenshot in " + picturePath;
        return false;
    }
    // RGBA32 fixes the bytes in memory as red, green, blue, alpha on any byte order, which pixel
    // relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    width_ = s->w;
    height_ = s->h;
    rgba_.clear();
    // Rows are copied one at a time because pitch may exceed width * 4; the padding must not reach
    // rgba_, which is indexed without it.
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        rgba_.insert(rgba_.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return true;
}

bool DrawnScreen::isText(const Node& node) const {
    return node.hasInk && node.text.find_first_not_of(" \n\t") != std::string::npos && !node.bounds.empty();
}

bool DrawnScreen::isButton(const Node& node) const {
    return (node.kind == "Button" || node.kind == "MenuItemSprite" || node.kind == "MenuItemImage") &&
           !node.bounds.empty();
}

// Level decides first; on equal levels the higher index is drawn later. Node 3 at level 1 is thus
// drawn after node 9 at level 0.
bool DrawnScreen::drawnAfter(int later, int earlier) const {
    const Node &a = nodes_[static_cast<std::size_t>(later)], &b = nodes_[static_cast<std::size_t>(earlier)];
    return a.level != b.level ? a.level > b.level : later > earlier;
}

bool DrawnScreen::isAncestor(int ancestor, int node) const {
    for (int p = nodes_[static_cast<std::size_t>(node)].parent; p >= 0; p = nodes_[static_cast<std::size_t>(p)].parent)
        if (p == ancestor) return true;
    return false;
}

bool DrawnScreen::covered(int index) const {
    for (int j = 0; j < static_cast<int>(nodes_.size()); ++j) {
        const Node& cover = nodes_[static_cast<std::size_t>(j)];
        const bool paints = cover.kind == "LayerColor" || cover.kind == "LayerGradient" || cover.kind == "Sprite";
        if (!paints || !cover.shown || cover.opacity == 0 || !drawnAfter(j, index)) continue;
        // A button's own background sprite, or a layer the node sits in, does not count as hiding
        // it.
        if (isAncestor(j, index) || isAncestor(index, j)) continue;
        // The cover must contain the visible area or lie within it, and may fall at most 2 points
        // short in each dimension. For an area of 800 by 600, a 799 by 599 layer inside it covers,
        // a 790 by 600 one does not.
        if (visible_.inside(cover.bounds, 0.f) || cover.bounds.inside(visible_, 0.f)) {
            if (cover.bounds.width() >= visible_.width() - 2.f && cover.bounds.height() >= visible_.height() - 2.f)
                return true;
        }
    }
    return false;
}

bool DrawnScreen::clipped(int index) const {
    const Box& box = nodes_[static_cast<std::size_t>(index)].bounds;
    for (int p = nodes_[static_cast<std::size_t>(index)].parent; p >= 0; p = nodes_[static_cast<std::size_t>(p)].parent) {
        const Node& clip = nodes_[static_cast<std::size_t>(p)];
        const bool clips = clip.kind == "ScrollView" || clip.kind == "ListView" || clip.kind == "ClippingNode";
        // Half a point of slack keeps rounding at the edge from counting as a cut.
        if (clips && !box.inside(clip.bounds, 0.5f)) return true;
    }
    return false;
}

bool DrawnScreen::insideDialog(int index) const {
    for (int p = nodes_[static_cast<std::size_t>(index)].parent; p >= 0; p = nodes_[static_cast<std::size_t>(p)].parent)
        if (nodes_[static_cast<std::size_t>(p)].kind == "PopUp") return true;
    return false;
}

int DrawnScreen::holder(int index) const {
    for (int p = nodes_[static_cast<std::size_t>(index)].parent; p >= 0; p = nodes_[static_cast<std::size_t>(p)].parent) {
        const Node& parent = nodes_[static_cast<std::size_t>(p)];
        // A menu and a scroll view's inner container only group their items (the view clips
        // them); the scene is the world itself.
        const bool scrolled = parent.parent >= 0 && (nodes_[static_cast<std::size_t>(parent.parent)].kind == "ScrollView" ||
                                                     nodes_[static_cast<std::size_t>(parent.parent)].kind == "ListView");
        // The scroll view itself can still be returned, as only its direct children are skipped.
        if (parent.kind == "Scene" || parent.kind == "Menu" || parent.bounds.empty() || scrolled) continue;
        return p;
    }
    return -1;
}

// World y grows upwards and picture rows downwards, hence top minus y. With an area 800 wide and a
// frame of 1600, x 100 points right of the left edge gives px 200. px and py are set even when the
// result is false, and contrast uses them so.
bool DrawnScreen::pixelOf(float x, float y, int& px, int& py) const {
    px = static_cast<int>(std::floor((x - visible_.left) * frameWidth_ / visible_.width()));
    py = static_cast<int>(std::floor((visible_.top - y) * frameHeight_ / visible_.height()));
    return px >= 0 && py >= 0 && px < width_ && py < height_;
}

// Does no range check; the caller must keep x and y within the picture.
eng::Color4B DrawnScreen::pixel(int x, int y) const {
    const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2], 255};
}

// The sRGB relative luminance, from 0 for black to 1 for white; alpha plays no part.
double DrawnScreen::luminance(eng::Color4B c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Runs from 1 for equal luminances to 21 for black on white (1.05 / 0.05), whichever comes first.
double DrawnScreen::contrastOf(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double DrawnScreen::contrast(const Node& label) const {
    int left = 0, top = 0, right = 0, bottom = 0;
    pixelOf(label.bounds.left, label.bounds.top, left, top);
    pixelOf(label.bounds.right, label.bounds.bottom, right, bottom);
    // A ring two to six points out from the box: what the letters are read against.
    const float perPoint = frameWidth_ / visible_.width();
    // At 2 pixels per point, near is 4 and far is 12. The minimums of 1 and 3 keep a ring when the
    // picture is small.
    const int near = std::max(1, static_cast<int>(2.f * perPoint)), far = std::max(3, static_cast<int>(6.f * perPoint));
    std::vector<double> ring;
    for (int y = top - far; y <= bottom + far; ++y) {
        for (int x = left - far; x <= right + far; ++x) {
            if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
            const bool inner = x > left - near && x < right + near && y > top - near && y < bottom + near;
            if (inner) continue;
            const eng::Color4B behind = pixel(x, y);
            // Translucent ink takes on some of what lies behind it, so it is blended anew with
            // each ring pixel.
            const double ink = luminance(blend(label.ink, behind));
            double c = contrastOf(ink, luminance(behind));
            if (label.hasOutline) c = std::max(c, contrastOf(ink, luminance(blend(label.outline, behind))));
            ring.push_back(c);
        }
    }
    // Must precede the median, which would index an empty vector.
    if (ring.empty()) return 0.0;
    // Only the middle element needs its sorted place; with an even count this is the upper of the
    // two middle values.
    std::nth_element(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(ring.size() / 2), ring.end());
    return ring[ring.size() / 2];
}

std::string DrawnScreen::describe(const Node& node) {
    std::string s = node.kind;
    if (!node.name.empty()) s += " '" + node.name + "'";
    if (!node.text.empty()) s += " \"" + node.text + "\"";
    return s;
}
