// A latitude or longitude held as signed decimal degrees (south and west
// negative) and shown and typed as degrees, minutes and hundredths of a
// minute with a hemisphere letter: 225450S, 0431230W.
#pragma once

#include <QString>
#include <optional>

class TField;

enum TTipoEixo { teLatitude, teLongitude };

class TGeoField {
public:
    // Over a field of a dataset, or holding its own value when none is given.
    explicit TGeoField(TField* field = nullptr, TTipoEixo axis = teLatitude);

    TTipoEixo AxisType() const { return axis_; }
    void setAxisType(TTipoEixo axis) { axis_ = axis; }
    // "99° 99.99' >l;0;" or "999° 99.99' >l;0;".
    QString EditMask() const;
    // The digits and E, N, S, W in either case.
    static bool IsValidChar(QChar c);

    bool IsNull() const;
    void Clear();
    // 0 when null.
    double AsFloat() const;
    void setAsFloat(double v);
    // The text form; empty when null.
    QString AsString() const;
    // Empty text clears; any other text is checked and converted, raising a
    // database error that names the faulty part (the value is then kept).
    void setAsString(const QString& text);
    // With display: the text form laid out by the mask (22° 54.50' S).
    QString GetText(bool display) const;

    // The text form of a value, and the value of a valid text.
    static QString textOf(double value, TTipoEixo axis);
    static double valueOf(const QString& text, TTipoEixo axis);

private:
    TField* field_;
    TTipoEixo axis_;
    std::optional<double> own_;
};
