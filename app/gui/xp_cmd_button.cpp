/*
 * Paints a push button from a shared strip of five face images and reports pointer and key input
 * as signals that carry button and shift bit masks. The face shown depends on m_state (1 gives
 * highlighted, 0 gives normal) and on whether the button is enabled. Mouse and key handlers update
 * it, and DrawFace repaints only when the face really changes. Every signal that a handler might
 * answer by destroying the button is emitted under a LoopGuard; once the guard reports the button
 * gone, nothing more touches it. A 10 ms timer started by mouse moves keeps watching the pointer
 * until it leaves.
 */
#include "app/gui/xp_cmd_button.h"

#include "app/gui/nested_loop.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

namespace {
// Cells sit side by side in the strip in Face order, so face f starts at x = f * kCellW.
constexpr int kCellW = 18;
constexpr int kCellH = 21;
// Size of the unscaled corner pieces that paintEvent copies from each cell.
constexpr int kEdge = 3;
const QColor kCaption(0, 0, 0);
const QColor kCaptionDisabled(161, 161, 146);

int vbButton(Qt::MouseButtons b)
{
    // Bits are added together, so left and right held at once give 3.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int vbShift(Qt::KeyboardModifiers m)
{
    // Shift with Ctrl gives 3; Shift, Ctrl and Alt together give 7.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// One cell: a dark outline with rounded corners, a 2-pixel inner rim and a
// vertical gradient in the middle.
void paintCell(QPainter& p, int k, QColor outline, QColor rimTop, QColor rimBottom, QColor top, QColor bottom)
{
    // Hover, face 3, starts at x = 54.
    const int x0 = k * kCellW;
    QLinearGradient fill(0, 0, 0, kCellH);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(QRect(x0 + 1, 1, kCellW - 2, kCellH - 2), fill);
    QLinearGradient rim(0, 1, 0, kCellH - 1);
    rim.setColorAt(0, rimTop);
    rim.setColorAt(1, rimBottom);
    p.setPen(QPen(QBrush(rim), 1));
    // Two nested one-pixel rectangles make the 2-pixel rim, both painted with the same vertical
    // gradient.
    p.drawRect(QRect(x0 + 1, 1, kCellW - 3, kCellH - 3));
    p.drawRect(QRect(x0 + 2, 2, kCellW - 5, kCellH - 5));
    p.setPen(outline);
    // Each outline line stops one pixel short of the corners; those corner pixels get the softened
    // points below.
    p.drawLine(x0 + 1, 0, x0 + kCellW - 2, 0);
    p.drawLine(x0 + 1, kCellH - 1, x0 + kCellW - 2, kCellH - 1);
    p.drawLine(x0, 1, x0, kCellH - 2);
    p.drawLine(x0 + kCellW - 1, 1, x0 + kCellW - 1, kCellH - 2);
    // Soften the corners.
    QColor soft = outline;
    soft.setAlpha(110);
    p.setPen(soft);
    for (const QPoint& c : {QPoint(x0 + 1, 1), QPoint(x0 + kCellW - 2, 1), QPoint(x0 + 1, kCellH - 2),
                            QPoint(x0 + kCellW - 2, kCellH - 2)})
        p.drawPoint(c);
}

QImage makeStrip()
{
    // Five cells make a 90 x 21 image; the transparent fill leaves the rounded corners
    // see-through.
    QImage img(5 * kCellW, kCellH, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QColor outline(0, 60, 116), white(255, 255, 255), face(236, 235, 230);
    paintCell(p, XpCmdButton::Normal, outline, white, QColor(214, 208, 197), white, face);
    paintCell(p, XpCmdButton::Pressed, outline, QColor(209, 204, 193), QColor(241, 241, 237), QColor(224, 222, 214),
              QColor(242, 241, 238));
    paintCell(p, XpCmdButton::Disabled, QColor(201, 199, 186), QColor(245, 244, 234), QColor(245, 244, 234),
              QColor(245, 244, 234), QColor(245, 244, 234));
    paintCell(p, XpCmdButton::Hover, outline, QColor(255, 240, 207), QColor(229, 151, 0), white, face);
    paintCell(p, XpCmdButton::Highlighted, outline, QColor(206, 231, 255), QColor(105, 130, 238), white, face);
    return img;
}
} // namespace

const QImage& XpCmdButton::faceStrip()
{
    // Built once on first use and shared by every button.
    static const QImage strip = makeStrip();
    return strip;
}

XpCmdButton::XpCmdButton(QWidget* parent) : QPushButton(parent), m_timer(new QTimer(this))
{
    init();
    // A button placed without a caption shows its own name.
    connect(this, &QObject::objectNameChanged, this, [this](const QString& name) {
        if (text().isEmpty())
            setCaption(name);
    });
}

XpCmdButton::XpCmdButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), m_timer(new QTimer(this))
{
    init();
}

void XpCmdButton::init()
{
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &XpCmdButton::poll);
    // Turning both off keeps the button from ever acting as the dialog's default button.
    setAutoDefault(false);
    setDefault(false);
    setMouseTracking(true);
    // The button's corners are transparent, so what lies behind it must be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    RefreshFace();
}

void XpCmdButton::setCaption(const QString& caption)
{
    setText(caption);
    update();
}

void XpCmdButton::setState(std::int32_t state)
{
    m_state = state;
    RefreshFace();
}

bool XpCmdButton::hoverPollActive() const
{
    return m_timer->isActive();
}

QColor XpCmdButton::captionColor() const
{
    return isEnabled() ? kCaption : kCaptionDisabled;
}

QRectF XpCmdButton::captionRect() const
{
    const QFontMetricsF fm(font());
    // Single ampersands are removed and doubled ones become one, so "&Save" is measured as "Save"
    // and "A&&B" as "A&B".
    const QString shown = QString(text())
                              .remove(QRegularExpression(QStringLiteral("&(?!&)")))
                              .replace(QLatin1String("&&"), QLatin1String("&"));
    const qreal w = fm.horizontalAdvance(shown), h = fm.height();
    // A caption 51 wide on a 75-wide button starts at x 12; a caption wider than the button starts
    // at a negative x.
    return QRectF((width() - w) / 2.0, (height() - h) / 2.0, w, h);
}

void XpCmdButton::RefreshFace()
{
    // Any State other than 0 or 1 leaves the stored face as it was.
    if (m_state == 1)
        m_storedFace = Highlighted;
    else if (m_state == 0)
        m_storedFace = Normal;
    // Being disabled overrides the stored face without changing it, so enabling the button again
    // brings that face back.
    DrawFace(isEnabled() ? m_storedFace : Disabled);
}

void XpCmdButton::DrawFace(int face)
{
    // Repeated calls with the same face cause no repaint.
    if (face == m_drawnFace)
        return;
    m_drawnFace = face;
    update();
}

void XpCmdButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QImage& strip = faceStrip();
    const int sx = m_drawnFace * kCellW;
    const int W = width(), H = height();
    // A 75 x 23 button has a stretched middle of 69 x 17.
    const int midW = W - 2 * kEdge, midH = H - 2 * kEdge;
    auto piece = [&](int srcX, int srcY, int srcW, int srcH, int x, int y, int w, int h) {
        if (w > 0 && h > 0)
            p.drawImage(QRect(x, y, w, h), strip, QRect(sx + srcX, srcY, srcW, srcH));
    };
    // Corners unscaled, edges stretched along their length, the middle both ways.
    piece(0, 0, 3, 3, 0, 0, 3, 3);
    // Source offsets 15 and 18 are the cell's width and height less the 3-pixel edge.
    piece(15, 0, 3, 3, W - 3, 0, 3, 3);
    piece(15, 18, 3, 3, W - 3, H - 3, 3, 3);
    piece(0, 18, 3, 3, 0, H - 3, 3, 3);
    piece(3, 0, 12, 3, 3, 0, midW, 3);
    piece(15, 3, 3, 15, W - 3, 3, 3, midH);
    piece(0, 3, 3, 15, 0, 3, 3, midH);
    piece(3, 18, 12, 3, 3, H - 3, midW, 3);
    piece(3, 3, 12, 15, 3, 3, midW, midH);
    p.setFont(font());
    p.setPen(captionColor());
    // TextDontClip lets a caption wider than the button run past its rectangle, and
    // TextShowMnemonic underlines the access key.
    p.drawText(captionRect(), Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip, text());
}

void XpCmdButton::resizeEvent(QResizeEvent* e)
{
    QPushButton::resizeEvent(e);
    RefreshFace();
}

void XpCmdButton::showEvent(QShowEvent* e)
{
    QPushButton::showEvent(e);
    RefreshFace();
}

void XpCmdButton::changeEvent(QEvent* e)
{
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        RefreshFace();
    // A font change moves the caption and an enabled change recolours it, even when the face stays
    // the same.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange)
        update();
}

QPointF XpCmdButton::eventPoint(const QPointF& pos) const
{
    // Over the caption the holder gets the caption's own coordinates.
    const QRectF caption = captionRect();
    // With the caption at (12, 4), a pointer at (20, 10) is reported as (8, 6).
    if (caption.contains(pos))
        return pos - caption.topLeft();
    return pos;
}

void XpCmdButton::mousePressEvent(QMouseEvent* e)
{
    const QPointF at = eventPoint(e->position());
    // A handler may run a box in which the window closes.
    const LoopGuard guard(this);
    emit mouseDown(vbButton(e->button()), vbShift(e->modifiers()), float(at.x()), float(at.y()));
    // Once the button is gone, the face and the base press handling are both skipped.
    if (guard.gone())
        return;
    DrawFace(Pressed);
    QPushButton::mousePressEvent(e);
}

void XpCmdButton::mouseMoveEvent(QMouseEvent* e)
{
    // Each move restarts the poll, which keeps running until the pointer is outside.
    m_timer->start();
    const QPointF pos = e->position();
    // The bounds are inclusive, so a pointer at x == width() still counts as over the button.
    if (pos.x() >= 0 && pos.x() <= width() && pos.y() >= 0 && pos.y() <= height()) {
        const QPointF at = eventPoint(pos);
        const int button = vbButton(e->buttons());
        const LoopGuard guard(this);
        emit mouseMove(button, vbShift(e->modifiers()), float(at.x()), float(at.y()));
        if (guard.gone())
            return;
        // Only the left button held on its own shows the pressed face; left and right together (3)
        // show hover.
        DrawFace(button == 1 ? Pressed : Hover);
    }
    QPushButton::mouseMoveEvent(e);
}

void XpCmdButton::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF at = eventPoint(e->position());
    const LoopGuard guard(this);
    emit mouseUp(vbButton(e->button()), vbShift(e->modifiers()), float(at.x()), float(at.y()));
    if (guard.gone())
        return;
    // The face drawn is the stored one, not hover, even though the pointer is still over the
    // button.
    RefreshFace();
    // Click comes last, with the normal face already drawn.
    QPushButton::mouseReleaseEvent(e);
}

void XpCmdButton::poll()
{
    const QPoint p = mapFromGlobal(QCursor::pos());
    if (p.x() >= 0 && p.x() <= width() && p.y() >= 0 && p.y() <= height())
        return;
    // The timer stops before the signal, so mouseOut is reported once for each exit.
    m_timer->stop();
    const LoopGuard guard(this);
    emit mouseOut();
    if (!guard.gone())
        RefreshFace();
}

void XpCmdButton::keyPressEvent(QKeyEvent* e)
{
    const LoopGuard guard(this);
    emit keyDown(e->key(), vbShift(e->modifiers()));
    // keyPress follows only for keys that produce text, carrying that text's first UTF-16 unit.
    if (!e->text().isEmpty() && !guard.gone())
        emit keyPress(e->text().at(0).unicode());
    // Space and Enter do not press it; the holder's window sees the key.
    e->ignore();
}

void XpCmdButton::keyReleaseEvent(QKeyEvent* e)
{
    // No guard is needed here: nothing after the signal uses the button.
    emit keyUp(e->key(), vbShift(e->modifiers()));
    e->ignore();
}
