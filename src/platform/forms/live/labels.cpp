/*
 * Builds the texts and pictures of a form as controls that take no focus. A factory wraps a live
 * text or path in a state, buildControl() hands that state to a control when the form is built,
 * and the control's show() asks the state again and puts the answer into its QLabel.
 */
#include "platform/forms/live/form_window.h"

#include <QImageReader>

namespace tavorin {

namespace {

class LabelControl : public Control {
public:
    LabelControl(const std::shared_ptr<LabelState>& state, FormWindow& window)
        : Control{state, window, plainLabel({})}, state_{*state}
    {
        label().setProperty("style", state_.style);
        QSizePolicy policy = label().sizePolicy();
        // A hidden label keeps its place, so its neighbours do not move when it comes and goes.
        policy.setRetainSizeWhenHidden(true);
        label().setSizePolicy(policy);
        if (state_.wrapAt > 0) {
            label().setWordWrap(true);
            // wrapAt counts average characters: 40 of them at 7 pixels each ask for at least 280
            // pixels.
            label().setMinimumWidth(label().fontMetrics().averageCharWidth() * state_.wrapAt);
        }
    }

private:
    QLabel& label() const { return *static_cast<QLabel*>(widget()); }
    bool takesFocus() const override { return false; }
    void show() override { label().setText(state_.text()); }

    LabelState& state_;
};

class PictureControl : public Control {
public:
    PictureControl(const std::shared_ptr<PictureState>& state, FormWindow& window)
        : Control{state, window, new QLabel}, state_{*state}
    {
        label().setFixedSize(state_.size);
        label().setAlignment(Qt::AlignCenter);
    }

private:
    QLabel& label() const { return *static_cast<QLabel*>(widget()); }
    bool takesFocus() const override { return false; }

    void show() override
    {
        const QString path = state_.path();
        // The accessible description doubles as the memory of the path last loaded, so showing the
        // same path again reads no file.
        if (path == label().accessibleDescription())
            return;
        label().setAccessibleDescription(path);
        QImageReader reader{path};
        // A JPEG named .png still loads, since the bytes decide and not the name.
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        // An unreadable file gives a null image, and the empty pixmap then clears the picture
        // shown before.
        label().setPixmap(image.isNull() ? QPixmap{}
                                         : QPixmap::fromImage(image.scaled(state_.size, Qt::KeepAspectRatio,
                                                                           Qt::SmoothTransformation)));
    }

    PictureState& state_;
};

} // namespace

Label label(LiveText text)
{
    return Label{LabelState{{}, std::move(text)}};
}

Picture picture(LiveText path, QSize size)
{
    return Picture{PictureState{{}, std::move(path), size}};
}

Item captioned(const QString& caption, Item item)
{
    return Item{[caption, item = std::move(item)](FormWindow& window) {
        Piece piece = item.build(window);
        delete piece.caption;
        piece.caption = plainLabel(caption);
        return piece;
    }};
}

Piece buildControl(const std::shared_ptr<LabelState>& state, FormWindow& window)
{
    Piece piece = window.add<LabelControl>(state).piece();
    piece.framed = state->wrapAt > 0;
    return piece;
}

Piece buildControl(const std::shared_ptr<PictureState>& state, FormWindow& window)
{
    return window.add<PictureControl>(state).piece();
}

} // namespace tavorin
