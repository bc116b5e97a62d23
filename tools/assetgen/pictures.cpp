/*
 * Turns plain-text tables into finished pictures in two passes. readPictureTables expands the
 * macros and collects, for each picture, its raw drawing lines with the place each came from.
 * PictureMaker::make then parses each line into an Op and draws it on a Canvas in order, so later
 * lines cover earlier ones. Finished surfaces stay in the maker for "image" and "pressed" lines,
 * which means a picture has to be made before another one draws it. Mistakes in a table are thrown
 * as exceptions that carry the file and line.
 */
#include "tools/assetgen/pictures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/shapes.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The colour emoji font is a bitmap font with this one size; its glyphs are scaled afterwards.
constexpr int kEmojiSize = 109;

// Puts the place in front of the message, as in "a.txt:12: not a number: 3x". Being a
// std::runtime_error, it reaches the catch in main.
struct Error : std::runtime_error {
    Error(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

struct Token {
    std::string text;
    // Kept so that parseOp can tell a quoted text such as "a=b" from an option.
    bool quoted = false;
};

// Splits at white space. A quote opens a quoted token only as the token's first character, so
// key="a b" becomes the two tokens key="a and b", and option values cannot hold spaces.
std::vector<Token> tokenize(const std::string& line, const std::string& where) {
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        Token t;
        if (line[i] == '"') {
            t.quoted = true;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                    t.text += line[i] == 'n' ? '\n' : line[i];
                } else {
                    t.text += line[i];
                }
            }
            if (i >= line.size()) throw Error(where, "unterminated quote");
            ++i;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) t.text += line[i++];
        }
        out.push_back(t);
    }
    return out;
}

// Strips \r as well, so tables with CRLF line ends read the same. A line of blanks gives an empty
// string, which the reader skips.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

double number(const std::string& s, const std::string& where) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        // stod stops at the first character it can't use, so "12px" yields 12 with used = 2 of 4.
        // Only a fully used string returns; everything else falls through to the throw.
        if (used == s.size()) return v;
    } catch (const std::exception&) {}
    throw Error(where, "not a number: " + s);
}

// The point must be one token, 10,20 without a space, since a space would already have split it.
Pt point(const std::string& s, const std::string& where) {
    size_t comma = s.find(',');
    if (comma == std::string::npos) throw Error(where, "not a point x,y: " + s);
    return {number(s.substr(0, comma), where), number(s.substr(comma + 1), where)};
}

Color color(const std::string& s, const std::string& where) {
    if (s.size() != 7 && s.size() != 9) throw Error(where, "colour must be #rrggbb or #rrggbbaa: " + s);
    if (s[0] != '#') throw Error(where, "colour must start with #: " + s);
    // Reads two hex digits at the given offset and scales them to 0..1: #ff8000 gives 1, 0.502, 0,
    // and alpha 1 because the last pair is absent.
    auto byte = [&](size_t at) {
        try {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        } catch (const std::exception&) {
            throw Error(where, "bad colour: " + s);
        }
    };
    return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
}

// One drawing line split into its verb, positional arguments and key=value options.
struct Op {
    std::string verb;
    std::vector<Token> args;
    std::map<std::string, std::string> opts;
    std::string where;

    // Throws when the argument is missing, so the drawing code can ask for arguments by index
    // without counting them first.
    const std::string& arg(size_t i) const {
        if (i >= args.size()) throw Error(where, verb + " needs more arguments");
        return args[i].text;
    }
    double num(size_t i) const { return number(arg(i), where); }
    bool has(const std::string& k) const { return opts.count(k) > 0; }
    double optNum(const std::string& k, double def) const { return has(k) ? number(opts.at(k), where) : def; }
    Color optColor(const std::string& k, Color def) const { return has(k) ? color(opts.at(k), where) : def; }
};

// Options may stand anywhere on the line and do not shift the positions: "circle 50 fill=#ff0000
// 50 20" has the arguments 50, 50, 20. The split is at the first '=', and a repeated key keeps its
// last value.
Op parseOp(const std::string& line, const std::string& where) {
    std::vector<Token> toks = tokenize(line, where);
    Op op;
    op.where = where;
    op.verb = toks.at(0).text;
    for (size_t i = 1; i < toks.size(); ++i) {
        size_t eq = toks[i].text.find('=');
        if (!toks[i].quoted && eq != std::string::npos)
            op.opts[toks[i].text.substr(0, eq)] = toks[i].text.substr(eq + 1);
        else
            op.args.push_back(toks[i]);
    }
    return op;
}

// With y pointing down, positive angles turn clockwise on screen: 90 degrees about the origin
// takes (10,0) to (0,10), below it.
void rotate(Path& path, double deg, Pt about) {
    double c = std::cos(deg * kPi / 180), s = std::sin(deg * kPi / 180);
    for (Contour& contour : path)
        for (Pt& p : contour) {
            double dx = p.x - about.x, dy = p.y - about.y;
            p = {about.x + dx * c - dy * s, about.y + dx * s + dy * c};
        }
}

// Starts from an inverted box so that the first point sets all four sides. The centre is the
// middle of the box, not the centre of mass, which matters for uneven polygons rotated without
// `about`.
void bounds(const Path& path, double& y0, double& y1, Pt& centre) {
    double x0 = 1e18, x1 = -1e18;
    y0 = 1e18;
    y1 = -1e18;
    for (const Contour& c : path)
        for (const Pt& p : c) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    centre = {(x0 + x1) / 2, (y0 + y1) / 2};
}

// The outline a shape verb describes; `open` marks lines that are stroked, never filled.
Path shapeOf(const Op& op, bool& open) {
    open = false;
    const std::string& v = op.verb;
    if (v == "rect") return {roundRect(op.num(0), op.num(1), op.num(2), op.num(3), op.optNum("r", 0))};
    if (v == "circle") return {ellipse(op.num(0), op.num(1), op.num(2), op.num(2))};
    if (v == "ellipse") return {ellipse(op.num(0), op.num(1), op.num(2), op.num(3))};
    if (v == "star")
        return {star(op.num(0), op.num(1), op.num(2), op.num(3), static_cast<int>(op.num(4)), op.optNum("rot", 0))};
    if (v == "heart") return {heart(op.num(0), op.num(1), op.num(2), op.num(3))};
    if (v == "gear") {
        // The gear and the ellipse both run towards growing angles. Reversing the ellipse makes
        // the winding 1 - 1 = 0 inside it, so the hole stays empty; unreversed, it would add up to
        // 2 and be filled.
        Path p{gear(op.num(0), op.num(1), op.num(2), op.num(3), static_cast<int>(op.num(4)))};
        if (op.has("hole"))
            p.push_back(reversed(ellipse(op.num(0), op.num(1), op.optNum("hole", 0), op.optNum("hole", 0))));
        return p;
    }
    if (v == "poly" || v == "line") {
        Contour c;
        // Each positional argument is a point here, so the count is free. At least two are
        // required, which the arrowhead code in drawShape also relies on.
        for (const Token& t : op.args) c.push_back(point(t.text, op.where));
        if (c.size() < 2) throw Error(op.where, v + " needs at least two points");
        open = v == "line";
        return {c};
    }
    if (v == "arc") {
        open = true;
        return {arc(op.num(0), op.num(1), op.num(2), op.num(3), op.num(4))};
    }
    throw Error(op.where, "unknown drawing verb: " + v);
}

// Fills first and strokes afterwards, so the inner half of the stroke lies over the edge of the
// fill.
void drawShape(Canvas& canvas, const Op& op) {
    bool open = false;
    Path path = shapeOf(op, open);
    // A star has already been turned by shapeOf about its own centre; turning it again would
    // double the angle. The rotation comes before the gradient's bounds are taken, so a gradient
    // still runs straight down the picture, across the rotated shape.
    if (op.has("rot") && op.verb != "star") {
        double y0, y1;
        Pt centre;
        bounds(path, y0, y1, centre);
        rotate(path, op.optNum("rot", 0), op.has("about") ? point(op.opts.at("about"), op.where) : centre);
    }
    double alpha = op.optNum("alpha", 1);
    // `alpha` multiplies the colour's own alpha: #00000080 with alpha=0.5 ends at about 0.25.
    auto faded = [alpha](Color c) { return Color{c.r, c.g, c.b, c.a * static_cast<float>(alpha)}; };
    if (op.has("fill")) {
        if (open) throw Error(op.where, op.verb + " is a line: give stroke= and width=, not fill=");
        Paint paint;
        paint.top = paint.bottom = faded(op.optColor("fill", {}));
        if (op.has("fill2")) {
            paint.gradient = true;
            paint.bottom = faded(op.optColor("fill2", {}));
            Pt centre;
            bounds(path, paint.y0, paint.y1, centre);
        }
        canvas.fill(path, paint);
    }
    if (op.has("stroke")) {
        Paint paint;
        paint.top = paint.bottom = faded(op.optColor("stroke", {}));
        // The pieces of all contours go into one path and are filled once. Filled one by one, a
        // translucent stroke would turn darker wherever segments and joins overlap.
        Path outline;
        for (const Contour& c : path) {
            Path s = stroke(c, op.optNum("width", 1), !open);
            outline.insert(outline.end(), s.begin(), s.end());
        }
        if (open && op.has("head")) {  // an arrowhead on the line's last point, along its direction
            const Contour& c = path.front();
            // An open contour has at least two points (line checks it, arc makes three or more),
            // so the index can't wrap.
            Pt a = c[c.size() - 2], b = c.back();
            double len = std::hypot(b.x - a.x, b.y - a.y), size = op.optNum("head", 0);
            // If the last two points coincide there is no direction, and the head is left out.
            if (len > 0) {
                double dx = (b.x - a.x) / len, dy = (b.y - a.y) / len;
                // The tip lies 0.6 of the size beyond the last point and the base 0.4 behind it,
                // 0.6 to each side. A line from (0,0) to (10,0) with head=10 gets the corners
                // (16,0), (6,6) and (6,-6). positive() gives it the same winding as the stroke it
                // overlaps.
                outline.push_back(
                    positive({{b.x + dx * size * 0.6, b.y + dy * size * 0.6},
                              {b.x - dx * size * 0.4 - dy * size * 0.6, b.y - dy * size * 0.4 + dx * size * 0.6},
                              {b.x - dx * size * 0.4 + dy * size * 0.6, b.y - dy * size * 0.4 - dx * size * 0.6}}));
            }
        }
        canvas.fill(outline, paint);
    }
    if (!op.has("fill") && !op.has("stroke")) throw Error(op.where, op.verb + " draws nothing: give fill= or stroke=");
}

// Renders in white so that the tint given to blit decides the colour. Wrap width 0 breaks lines
// only at newlines in the text. The caller frees the surface.
SDL_Surface* render(TTF_Font* f, const std::string& text, const std::string& where) {
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) throw Error(where, std::string("text rendering: ") + TTF_GetError());
    return s;
}

}  // namespace

std::vector<PictureRecipe> readPictureTables(const std::vector<std::string>& files) {
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> macros;  // name -> (line, where)
    std::vector<PictureRecipe> out;
    // Non-null between "macro" and "end". While it is set, lines are stored unexpanded, so a `use`
    // inside a body is looked up only when the macro is used and may name one defined further
    // down.
    std::vector<std::pair<std::string, std::string>>* macroBody = nullptr;

    // `use` lines expand in place, with $1, $2 … replaced by the arguments.
    auto addOp = [&](auto&& self, const std::string& line, const std::string& where, int depth) -> void {
        std::vector<Token> toks = tokenize(line, where);
        if (toks[0].text != "use") {
            if (out.empty()) throw Error(where, "drawing line before the first picture");
            // ops and where grow together: make() reads the place of a line at the same index.
            out.back().ops.push_back(line);
            out.back().where.push_back(where);
            return;
        }
        if (toks.size() < 2) throw Error(where, "use needs a macro name");
        auto m = macros.find(toks[1].text);
        if (m == macros.end()) throw Error(where, "unknown macro " + toks[1].text);
        // Stops a macro that uses itself, directly or through others, from recursing without end.
        if (depth > 8) throw Error(where, "macros nest too deep");
        for (const auto& [body, bodyWhere] : m->second) {
            std::string expanded = body;
            // Goes from the highest argument down, so that $10 is replaced before $1 could match
            // its first two characters. The arguments arrive without their quotes, so a body that
            // passes on a text with spaces has to write "$1" in quotes itself.
            for (size_t i = toks.size() - 1; i >= 2; --i) {
                std::string key = "$" + std::to_string(i - 1);
                for (size_t at; (at = expanded.find(key)) != std::string::npos;)
                    expanded.replace(at, key.size(), toks[i].text);
            }
            // Any dollar sign left over counts as a missing argument, so neither a macro body nor
            // its arguments can contain a literal one. Lines outside macros are not checked.
            if (expanded.find('$') != std::string::npos)
                throw Error(bodyWhere + " (used at " + where + ")", "macro argument missing");
            // The lambda has no name for itself inside its own body, hence the `self` parameter.
            // Each level adds to the place, as in "a.txt:5 (used at a.txt:40)", so an error leads
            // back to both lines.
            self(self, expanded, bodyWhere + " (used at " + where + ")", depth + 1);
        }
    };

    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) throw std::runtime_error("cannot read " + file);
        std::string raw;
        for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
            std::string line = trim(raw);
            std::string where = file + ":" + std::to_string(lineNo);
            // Only a # at the start of a line makes a comment; further along it begins a colour.
            if (line.empty() || line[0] == '#') continue;
            std::vector<Token> toks = tokenize(line, where);
            const std::string& verb = toks[0].text;
            if (macroBody) {
                if (verb == "end")
                    macroBody = nullptr;
                else
                    macroBody->push_back({line, where});
            } else if (verb == "macro") {
                if (toks.size() != 2) throw Error(where, "macro takes one name");
                macroBody = &macros[toks[1].text];
                // Defining a name again replaces the earlier body instead of adding to it. Uses
                // already expanded keep the old one.
                macroBody->clear();
            } else if (verb == "picture") {
                if (toks.size() < 4 || toks.size() > 5) throw Error(where, "picture PATH WIDTH HEIGHT [xSCALE]");
                PictureRecipe spec;
                spec.path = toks[1].text;
                spec.width = number(toks[2].text, where);
                spec.height = number(toks[3].text, where);
                if (toks.size() == 5) {
                    if (toks[4].text.size() < 2 || toks[4].text[0] != 'x')
                        throw Error(where, "scale is written x2, x3 …");
                    spec.scale = static_cast<int>(number(toks[4].text.substr(1), where));
                }
                if (spec.width <= 0 || spec.height <= 0 || spec.scale < 1) throw Error(where, "bad picture size");
                // Paths are the keys under which PictureMaker keeps its results and the names of
                // the written files, so each may occur once across all tables.
                for (const PictureRecipe& s : out)
                    if (s.path == spec.path) throw Error(where, spec.path + " is already described at " + s.origin);
                spec.origin = where;
                out.push_back(spec);
            } else {
                addOp(addOp, line, where, 0);
            }
        }
        if (macroBody) throw Error(file, "macro without end");
    }
    return out;
}

PictureMaker::PictureMaker(FontFiles fonts) : files_(std::move(fonts)) {}

// TTF_CloseFont needs SDL_ttf still running, so a maker has to be destroyed before TTF_Quit. In
// main that holds because it is local to makePictures.
PictureMaker::~PictureMaker() {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    for (auto& [path, s] : made_) SDL_FreeSurface(s);
}

TTF_Font* PictureMaker::font(const std::string& file, int px) {
    // One file opened at two sizes gives two fonts, so the size is part of the key. Fonts stay
    // open until the maker goes.
    auto key = std::make_pair(file, px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
    return fonts_[key] = f;
}

// Finds only pictures already drawn by this maker, hence the rule that a source comes earlier in
// the tables. The maker keeps ownership, so callers must neither free nor alter the surface.
SDL_Surface* PictureMaker::made(const std::string& path, const std::string& where) const {
    auto it = made_.find(path);
    if (it == made_.end()) throw Error(where, path + " must be described before it is used");
    return it->second;
}

SDL_Surface* PictureMaker::make(const PictureRecipe& spec) {
    // A few samples per pixel edge, fewer for the big pictures to keep memory modest.
    double pixels = spec.width * spec.height * spec.scale * spec.scale;
    // Aims at about four million samples in all. A 500x500 picture at x2 has 1,000,000 pixels and
    // gets 2 samples per edge; a 200x100 one at x2 would get 7 and is held to 4; 1000x500 at x2
    // gets 1.
    int ss = std::clamp(static_cast<int>(std::sqrt(4.0e6 / pixels)), 1, 4);
    double k = static_cast<double>(spec.scale) * ss;
    Canvas canvas(spec.width, spec.height, spec.scale, ss);

    for (size_t i = 0; i < spec.ops.size(); ++i) {
        Op op = parseOp(spec.ops[i], spec.where[i]);
        if (op.verb == "text") {
            static const std::map<std::string, std::string FontFiles::*> faces = {
                {"game", &FontFiles::game},
                {"bold", &FontFiles::bold},
                {"system", &FontFiles::system},
                {"systembold", &FontFiles::systemBold}};
            std::string face = op.has("font") ? op.opts.at("font") : "game";
            if (!faces.count(face)) throw Error(op.where, "font is one of game, bold, system, systembold");
            // The font is opened at the height it has on the sample grid, so the glyphs are not
            // enlarged: with scale 2 and ss 2, k is 4 and size 30 opens at 120 px. Dividing the
            // surface's size by k below brings it back to design units, centred on the given
            // point.
            TTF_Font* f = font(files_.*faces.at(face), std::max(1, static_cast<int>(std::lround(op.num(3) * k))));
            SDL_Surface* s = render(f, op.arg(0), op.where);
            double w = s->w / k, h = s->h / k, x = op.num(1) - w / 2, y = op.num(2) - h / 2;
            if (op.has("outline")) {
                Color oc = op.optColor("outline", {});
                double ow = op.optNum("ow", 2);
                // The outline is the text itself, drawn 16 times around a circle of radius `ow` at
                // steps of 22.5 degrees. It has to come before the real text, which then covers
                // the middle.
                for (int a = 0; a < 16; ++a)
                    canvas.blit(s, x + ow * std::cos(a * kPi / 8), y + ow * std::sin(a * kPi / 8), w, h, oc);
            }
            canvas.blit(s, x, y, w, h, op.optColor("color", {0, 0, 0, 1}));
            SDL_FreeSurface(s);
        } else if (op.verb == "emoji") {
            SDL_Surface* s = render(font(files_.emoji, kEmojiSize), op.arg(0), op.where);
            // Scales by the longer side so the glyph fits a square of the given size: 136x128 at
            // size 34 gives a factor of 0.25 and 34x32.
            double size = op.num(3), fit = size / std::max(s->w, s->h);
            double w = s->w * fit, h = s->h * fit;
            canvas.blit(s, op.num(1) - w / 2, op.num(2) - h / 2, w, h,
                        {1, 1, 1, static_cast<float>(op.optNum("alpha", 1))});
            SDL_FreeSurface(s);
        } else if (op.verb == "image") {
            SDL_Surface* s = made(op.arg(0), op.where);
            double x = op.num(1), w = op.num(3);
            if (op.has("flip")) {  // mirrored left to right: draw with a negative width from the right edge
                // The mirroring is done by reversing each row of a copy, because the kept picture
                // may be drawn again unflipped. The copy then goes to the same rectangle as an
                // unflipped image would. RGBA32 makes a pixel exactly one Uint32, and rows are
                // found through pitch since they may be padded.
                SDL_Surface* m = toRGBA32(s);
                for (int row = 0; row < m->h; ++row) {
                    Uint32* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(m->pixels) + row * m->pitch);
                    std::reverse(line, line + m->w);
                }
                canvas.blit(m, x, op.num(2), w, op.num(4), {1, 1, 1, static_cast<float>(op.optNum("alpha", 1))});
                SDL_FreeSurface(m);
            } else {
                canvas.blit(s, x, op.num(2), w, op.num(4), {1, 1, 1, static_cast<float>(op.optNum("alpha", 1))});
            }
        } else if (op.verb == "pressed") {
            // The same button, darker and pushed in: shrunk a little about its centre and moved down.
            SDL_Surface* s = made(op.arg(0), op.where);
            float dark = static_cast<float>(op.optNum("dark", 0.72));
            double inset = op.optNum("inset", 0.05);
            // Sizes come from the picture being drawn, not from its source. With the default
            // inset, a 200x100 button is drawn 180x90 at (10, 8); centred it would sit at y = 5,
            // so it drops by 3.
            double w = spec.width * (1 - 2 * inset), h = spec.height * (1 - 2 * inset);
            canvas.blit(s, spec.width * inset, spec.height * inset * 1.6, w, h, {dark, dark, dark, 1});
        } else {
            drawShape(canvas, op);
        }
    }
    SDL_Surface* out = canvas.resolve();
    // The result is stored only after all lines are drawn, so a failed picture is never kept. The
    // maker owns it: the returned pointer lasts until the maker is destroyed or the same path is
    // made again.
    auto it = made_.find(spec.path);
    if (it != made_.end()) SDL_FreeSurface(it->second);
    made_[spec.path] = out;
    return out;
}

}  // namespace assetgen
