#include "sheet.h"
#include "skin/images.h"

namespace lumora::skin {
namespace {

/// The order of the cells in most pictures.
enum State { normal, pressed, disabled, hot, focused };

constexpr QPointF leftward(-1, 0), rightward(1, 0), upward(0, -1), downward(0, 1);
constexpr int scroll_bar_width = 14;

/// Draws the pictures of the controls, in the sizes that the plain look gives them.
class ControlArtist : private Design {
public:
    ControlArtist(Sheet& sheet, const Design& design) : Design(design), sheet_(sheet) {}

    void draw() {
        draw_buttons();
        draw_fields();
        draw_tabs();
        draw_scroll_bars();
        draw_menus();
        draw_status_bar_and_headers();
        draw_progress();
        draw_track_bar();
    }

private:
    template <typename... Colours>
    static QColor pick(int cell, const Colours&... colours) {
        return std::array<QColor, sizeof...(colours)>{colours...}[cell];
    }

    QBrush surface(const QRectF& rect, const QColor& colour) const {
        return shape.shaded ? gradient(rect, blend_colours(colour, Qt::white, 50), blend_colours(accent, colour, 16))
                            : colour;
    }
    QColor glyph_colour(int state) const { return pick(state, dim_text.darker(125), deep, line, accent); }
    /// Behind a glyph that has no frame of its own.
    QColor glyph_ground(int state, const QColor& resting) const {
        return pick(state, resting, pale(30), face, pale(14));
    }
    qreal small_radius() const { return std::min(shape.radius, 2.5); }
    int margin() const { return int(shape.radius) + 2; }

    /// Four cells for each of off, on and greyed: normal, hot, pressed, disabled.
    void draw_choice(QPainter& painter, const QRectF& rect, int cell, bool round) const {
        const int state = cell % 4, value = cell / 4;
        const qreal radius = round ? rect.width() / 2 : small_radius();
        if (value == 0) {
            const QColor fill = pick(state, Qt::white, pale(8), pale(22), face);
            return draw_box(painter, rect, radius, fill,
                            pick(state, line.darker(125), accent, deep, faint_line.darker(108)));
        }
        draw_box(painter, rect, radius, pick(state, accent, pale(85), deep, line));
        if (round) {
            draw_box(painter, rect.adjusted(4, 4, -4, -4), radius, Qt::white);
        } else if (value == 1) {
            draw_stroke(painter, rect.center(), {{-3.4, 0.2}, {-1, 2.6}, {3.4, -2.6}}, Qt::white, 1.7);
        } else {
            painter.fillRect(rect.adjusted(3, 6, -3, -6), Qt::white);
        }
    }

    void draw_buttons() {
        const auto button = [this](QPainter& painter, const QRectF& rect, int state) {
            const QColor fill = pick(state, Qt::white, pale(26), face, pale(11), pale(5));
            const QColor edge = pick(state, line, deep, faint_line, pale(70), accent);
            draw_box(painter, rect, shape.radius, state == disabled ? fill : surface(rect, fill), edge);
        };
        sheet_.section("Buttons").picture("Bitmap", {{2 * margin() + 2, 24}, 5, button}).sliced(margin(), margin());
        sheet_.colour("NormalColour2", text).colour("MouseOverColour2", deep).colour("PressedColour2", deep);

        const auto choice = [this](bool round) {
            return [this, round](QPainter& painter, const QRectF& rect, int cell) {
                draw_choice(painter, rect, cell, round);
            };
        };
        sheet_.picture("CheckButton", {{14, 14}, 12, choice(false)}).set("CheckButtonFrame", 12);
        sheet_.picture("RadioButton", {{14, 14}, 8, choice(true)}).set("RadioButtonFrame", 8);
    }

    void draw_up_down(const QString& section, QPointF first, QPointF second) {
        const auto ground = [this](QPainter& painter, const QRectF& rect, int cell) {
            painter.fillRect(rect, glyph_ground(cell % 4, pale(5)));
        };
        const auto glyph = [=, this](QPainter& painter, const QRectF& rect, int cell) {
            draw_chevron(painter, rect.center(), cell < 4 ? first : second, 2.6, glyph_colour(cell % 4));
        };
        sheet_.section(section)
            .picture("Image", {{4, 4}, 8, ground})
            .picture("GlyphImage", {{8, 8}, 8, glyph, pale(8)});
    }

    void draw_fields() {
        const auto drop_button = [this](QPainter& painter, const QRectF& rect, int state) {
            const QRectF inside = rect.adjusted(0, 2, -2, -2);
            if (state == normal && !shape.shaded) return;
            draw_box(painter, inside, small_radius(),
                     state == disabled ? face : surface(inside, glyph_ground(state, Qt::white)));
        };
        sheet_.section("ComboButton").picture("Image", {{19, 24}, 4, drop_button, Qt::white});

        const auto extra = [this](QPainter& painter, const QRectF& rect, int cell) {
            if (cell < 4) return draw_chevron(painter, rect.center(), downward, 3.4, glyph_colour(cell));
            for (const QPointF dot : {QPointF(9, 1), {5, 5}, {9, 5}, {1, 9}, {5, 9}, {9, 9}})
                painter.fillRect(QRectF(dot, QSizeF(2, 2)), line);
        };
        sheet_.section("ExtraImages").picture("Image", {{12, 12}, 5, extra, pale(6)});
        draw_up_down("UpDown.Vert", upward, downward);
        draw_up_down("UpDown.Horz", leftward, rightward);
    }

    /// The last two rows lie over the frame of the page.
    void draw_tab(QPainter& painter, const QRectF& rect, int state) const {
        const bool selected = state == pressed;
        const QRectF above_page = rect.adjusted(0, 0, 0, -2);
        const QColor resting = pick(state, blend_colours(line, face, 22), face, face, pale(14), pale(8));
        switch (shape.tabs) {
            case TabStyle::card:
                painter.setClipRect(selected ? rect.adjusted(0, 0, 0, -1) : above_page);
                if (selected) {
                    draw_box(painter, rect.adjusted(0, 0, 0, 8), shape.radius, gradient(rect, Qt::white, face), line);
                    painter.setClipRect(QRectF(0, 0, rect.width(), 2));
                    draw_box(painter, rect, shape.radius, accent);
                } else {
                    draw_box(painter, rect.adjusted(1, 2, -1, 8), shape.radius, surface(rect, resting));
                }
                break;
            case TabStyle::underlined:
                if (state != normal) painter.fillRect(above_page, selected ? pale(12) : resting);
                if (selected) painter.fillRect(rect.adjusted(0, rect.height() - 3, 0, -1), accent);
                break;
            case TabStyle::filled:
                painter.setClipRect(above_page);
                draw_box(painter, rect.adjusted(1, selected ? 0 : 2, -1, 8), shape.radius,
                         selected ? accent : surface(rect, resting));
                break;
        }
    }

    void draw_tabs() {
        const auto tab = [this](QPainter& painter, const QRectF& rect, int state) { draw_tab(painter, rect, state); };
        const auto page = [this](QPainter& painter, const QRectF& rect, int) {
            draw_box(painter, rect, 0, face, line);
        };
        sheet_.section("Tabs").picture("Image", {{2 * margin() + 2, 26}, 5, tab}).sliced(margin(), margin() + 2);
        sheet_.picture("Border", {{12, 12}, 1, page}).colour("NormalColour2", text);
        sheet_.colour("MouseOverColour2", shape.tabs == TabStyle::filled ? Qt::white : deep);
    }

    /// Four arrows in four states, then two grips in three.
    void draw_scroll_glyph(QPainter& painter, const QRectF& rect, int cell) const {
        if (cell < 16) {
            painter.fillRect(rect, glyph_ground(cell % 4, track_colour()));
            const QPointF direction = std::array{leftward, rightward, upward, downward}[cell / 4];
            draw_chevron(painter, rect.center(), direction, 3, glyph_colour(cell % 4));
        } else if (shape.shaded && cell < 22) {
            for (const qreal along : {4, 7, 10})
                painter.fillRect(cell < 19 ? QRectF(along, 5, 1, 4) : QRectF(5, along, 4, 1), Qt::white);
        }
    }

    QColor track_colour() const { return blend_colours(line, face, 12); }

    void draw_scroll_bars() {
        const QSize square(scroll_bar_width, scroll_bar_width);
        const auto glyph = [this](QPainter& painter, const QRectF& rect, int cell) {
            draw_scroll_glyph(painter, rect, cell);
        };
        const auto track = [this](QPainter& painter, const QRectF& rect, int state) {
            painter.fillRect(rect, glyph_ground(state, track_colour()));
        };
        sheet_.section("Scrollbar").picture("Image", {square, 23, glyph});
        for (const bool vertical : {false, true}) {
            const auto thumb = [=, this](QPainter& painter, const QRectF& rect, int cell) {
                const qreal inset = shape.shaded ? 2 : 3;
                const QRectF body = vertical ? rect.adjusted(inset, 0, -inset, 0) : rect.adjusted(0, inset, 0, -inset);
                draw_box(painter, body, std::min(shape.radius * 1.5, 4.0),
                         pick(cell, shape.shaded ? pale(45) : line, accent, pale(65)));
            };
            const QString name = vertical ? "VertScroll" : "HorzScroll";
            sheet_.section(name).picture("Image", {{4, 4}, 4, track});
            sheet_.section(name + "Thumb").picture("Image", {square, 3, thumb, track_colour()}).sliced(5, 5);
        }
    }

    void draw_menus() {
        const auto item = [this](QPainter& painter, const QRectF& rect, int cell) {
            if (cell == 1) painter.fillRect(QRectF(0, rect.height() - 1, rect.width(), 1), faint_line);
            if (cell == hot) draw_box(painter, rect, small_radius(), accent);
        };
        const auto background = [this](QPainter& painter, const QRectF& rect, int) {
            draw_box(painter, rect, 0, Qt::white, line);
        };
        sheet_.section("MenuItem").picture("Image", {{10, 10}, 5, item, Qt::white}).sliced(4, 4);
        sheet_.section("MenuBackground").picture("Image", {{8, 8}, 1, background}).sliced(2, 2);
    }

    void draw_status_bar_and_headers() {
        const auto edges = [this](QPainter& painter, const QRectF& rect, int cell) {
            if (cell == 1) draw_box(painter, rect, 0, face, faint_line);
            if (cell == 0) painter.fillRect(rect, track_colour());
            if (cell != 2) return;
            painter.fillRect(rect, track_colour());
            painter.fillRect(QRectF(0, 0, rect.width(), 1), faint_line);
        };
        sheet_.section("StatusBarEdges")
            .picture("Image", {{8, 8}, 3, edges})
            .sliced(2, 2)
            .colour("NormalColour2", text);

        const auto header = [this](QPainter& painter, const QRectF& rect, int cell) {
            painter.fillRect(rect, faint_line.darker(106));
            painter.fillRect(rect.adjusted(0, 0, -1, -1), surface(rect, pick(cell, pale(7), pale(18))));
        };
        sheet_.section("Headerbar").picture("Image", {{8, 22}, 2, header}).sliced(2, 2).set("Frame", 2);
    }

    void draw_progress() {
        const auto bar = [this](QPainter& painter, const QRectF& rect, int cell) {
            draw_box(painter, rect, small_radius(), cell == 0 ? Qt::white : pale(85), cell == 0 ? line : accent);
        };
        const bool chunked = shape.chunked_progress;
        sheet_.section("Progress")
            .picture("Bitmap", {{10, 10}, chunked ? 1 : 2, bar})
            .sliced(4, 4)
            .set("Style", chunked);
        if (!chunked) return;
        const auto chunk = [this](QPainter& painter, const QRectF& rect, int) {
            painter.fillRect(rect, pale(55));
            painter.fillRect(rect.adjusted(0, 0, -2, 0), gradient(rect, pale(75), accent));
        };
        sheet_.section("Progress.Chunk").picture("Image", {{8, 16}, 1, chunk}).set("Tile", 1);
    }

    void draw_track_bar() {
        const auto channel = [this](QPainter& painter, const QRectF& rect, int) { draw_box(painter, rect, 2, line); };
        const auto thumb = [this](QPainter& painter, const QRectF& rect, int state) {
            draw_box(painter, rect, std::min(shape.radius * 2.5, 7.5),
                     pick(state, pale(85), accent, line, pale(70), deep));
        };
        sheet_.section("Track").picture("Image", {{8, 4}, 1, channel}).sliced(3, 0);
        sheet_.section("TRACKVERT").picture("Image", {{4, 8}, 1, channel}).sliced(0, 3);
        sheet_.section("Trackbar.ThumbHorz").picture("Image", {{15, 15}, 5, thumb});
    }

    Sheet& sheet_;
};

}  // namespace

void draw_controls(Sheet& sheet, const Design& design) {
    ControlArtist(sheet, design).draw();
}

}  // namespace lumora::skin
