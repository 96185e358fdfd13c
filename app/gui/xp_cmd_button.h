#pragma once
// The system's push button for dialogs and tool windows: one of five drawn
// faces (normal, pressed, disabled, hover, highlighted) stretched to the
// button with fixed 3-pixel corners and edges, and a centred caption. While
// the pointer has been over it, a 10 ms poll drops the hover face once the
// pointer is outside and reports mouseOut(). It clicks on a press and release
// over it or on its access key, never on Space or Enter, and is never a
// dialog's default button.
//
// Properties: Caption (caption()/setCaption(), also text()), Font and Enabled
// (the widget's own), State (1 highlighted face, 0 normal face).

#include <QPushButton>

#include <cstdint>

class QTimer;

class XpCmdButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(qint32 State READ state WRITE setState)
public:
    enum Face
    {
        Normal = 0,
        Pressed = 1,
        Disabled = 2,
        Hover = 3,
        Highlighted = 4
    };

    // Without a caption the button shows its objectName.
    explicit XpCmdButton(QWidget* parent = nullptr);
    explicit XpCmdButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    std::int32_t state() const { return m_state; }
    void setState(std::int32_t state);

    // The face the button shows now.
    int drawnFace() const { return m_drawnFace; }
    // Where the caption is drawn (centred; may start left of 0 when too wide).
    QRectF captionRect() const;
    QColor captionColor() const;
    bool hoverPollActive() const;

    // The face strip: five cells of 18 x 21 pixels side by side.
    static const QImage& faceStrip();

signals:
    // Buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y
    // in pixels, relative to the caption when the pointer is over it.
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void mouseOut();
    void keyDown(int keyCode, int shift);
    void keyPress(int charCode);
    void keyUp(int keyCode, int shift);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void init();
    void RefreshFace();
    void DrawFace(int face);
    void poll();
    QPointF eventPoint(const QPointF& pos) const;

    QTimer* m_timer;
    std::int32_t m_state = 0;
    int m_storedFace = Normal;
    int m_drawnFace = Normal;
};
