// Plain label and button wrappers.
#pragma once

#include "ZvCommon.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// A label (no `S`); Escapement turns the text by tenths of a degree.
class TLabelZv : public QLabel {
    Q_OBJECT
public:
    explicit TLabelZv(QWidget* parent = nullptr);
    TActionType ActionType() const { return actionType_; }
    void setActionType(TActionType t);
    const QString& CaptionSecondLanguage() const { return caption2_; }
    void setCaptionSecondLanguage(const QString& c) { caption2_ = c; }
    int Escapement() const { return escapement_; }
    void setEscapement(int tenths);
    int Orientation() const { return escapement_; }
    void setOrientation(int tenths) { setEscapement(tenths); }
    void Loaded();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TActionType actionType_ = atChange;
    QString caption2_;
    int escapement_ = 0;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtnZv : public QPushButton {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TBitBtnZv(QWidget* parent = nullptr);
    TActionType ActionType() const { return actionType_; }
    void setActionType(TActionType t);
    TBitBtnKind Kind() const { return kind_; }
    // Keeps the caption, except that the help kind has none.
    void setKind(TBitBtnKind k);
    const QString& GlyphFile() const { return glyphFile_; }
    void setGlyphFile(const QString& f) { glyphFile_ = f; }
    const QString& CaptionSecondLanguage() const { return caption2_; }
    void setCaptionSecondLanguage(const QString& c) { caption2_ = c; }
    const QString& HintSecondLanguage() const { return hint2_; }
    void setHintSecondLanguage(const QString& h) { hint2_ = h; }
    void Loaded();

protected:
    // A help-kind button shows the window's help text instead of clicking.
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void showWindowHelp();
    TActionType actionType_ = atChange;
    TBitBtnKind kind_ = bkCustom;
    QString glyphFile_, caption2_, hint2_;
};

// A push button with the extension object `S` (access levels, help texts and
// their popup), a second-language caption and an action type. The glyph file
// is a design-time setting: at run time it is only stored.
class TButtonZv : public QPushButton {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TButtonZv(QWidget* parent = nullptr);
    const QString& CaptionSecondLanguage() const { return caption2_; }
    void setCaptionSecondLanguage(const QString& c) { caption2_ = c; }
    TActionType ActionType() const { return actionType_; }
    void setActionType(TActionType t);
    const QString& GlyphFile() const { return glyphFile_; }
    void setGlyphFile(const QString& f) { glyphFile_ = f; }
    // After the window's controls are set up: the second-language caption
    // when that switch is on and the caption is not empty.
    void Loaded();
    // Takes the focus when it can; a hidden or disabled button does nothing.
    void SetFocus();

private:
    TActionType actionType_ = atChange;
    QString caption2_, glyphFile_;
};

class TSpeedButtonZv : public QToolButton {
    Q_OBJECT
    CORVANE_EXTENSIONS
public:
    explicit TSpeedButtonZv(QWidget* parent = nullptr);
    TActionType ActionType() const { return actionType_; }
    void setActionType(TActionType t);
    const QString& GlyphFile() const { return glyphFile_; }
    void setGlyphFile(const QString& f) { glyphFile_ = f; }

private:
    TActionType actionType_ = atChange;
    QString glyphFile_;
};
