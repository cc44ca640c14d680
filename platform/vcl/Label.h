#pragma once

#include <QLabel>

#include "Control.h"
#include "Enums.h"

// A static label. It may carry its own font instead of the window's.
class TLabel : public QLabel, public TControl {
    Q_OBJECT

public:
    // The form description names its values as members of the class.
    using enum TColor;
    using enum TFontCharset;

    explicit TLabel(QWidget* parent = nullptr);

    // Font properties of the form description.
    void setFontName(const QString& name);
    void setFontHeight(int height);
    void setFontColor(TColor color);
    void setFontCharset(TFontCharset charset);

    TNotifyEvent* FindEvent(std::string_view) override { return nullptr; }
};
