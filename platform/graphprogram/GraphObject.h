// Base of every object of the graph program: a bag of named properties,
// reached by member name without regard to case (as callers of an automation
// server spell them), with every put, get of a computed value and method call
// recorded in the application's call log so that tests can read what a
// caller did.
#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

#include <map>
#include <stdexcept>
#include <vector>

namespace corvane {

class GraphApplication;
class GraphDocument;

// A failing member of the graph program (unknown member, unreadable
// worksheet, bad column, item out of range).
class GraphError : public std::runtime_error {
public:
    explicit GraphError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// One recorded call: the object's path ("Graph 1:Plot 2"), the member
// ("Line.ForeColor", "AddLinePlot") and its arguments (one for a put).
struct GraphCall {
    enum Kind { Put, Method };
    Kind kind = Put;
    QString object;
    QString member;
    QVariantList args;
    // "Graph 1:Plot 2.Line.ForeColor = 255" or "Plot Document 1.EditAxis(Graph 1:X Axis 1, , 7200)".
    QString text() const;
};

class GraphObject {
public:
    GraphObject(GraphApplication* application, GraphDocument* document, QString kind, QString name);
    virtual ~GraphObject() = default;
    GraphObject(const GraphObject&) = delete;
    GraphObject& operator=(const GraphObject&) = delete;

    const QString& kind() const { return kind_; }
    const QString& name() const { return name_; }
    void rename(const QString& name) { name_ = name; }
    // The object's name in the call log.
    virtual QString path() const { return name_; }

    // Property put by member path ("Line.ForeColor", "title.text"); throws
    // GraphError when this kind of object has no such member.
    void set(const QString& member, const QVariant& value);
    // Property get: what was put, or the object's computed value.
    QVariant get(const QString& member) const;
    // Typed reads of a property with a fallback when it was never put.
    double number(const QString& member, double fallback = 0.0) const;
    int integer(const QString& member, int fallback = 0) const;
    bool flag(const QString& member, bool fallback = false) const;
    QString text(const QString& member, const QString& fallback = {}) const;
    bool isSet(const QString& member) const;

    // Properties as put, keyed by lower-case member path (for the document file).
    const std::map<QString, QVariant>& properties() const { return props_; }
    void restoreProperty(const QString& member, const QVariant& value) { props_[member.toLower()] = value; }

    GraphDocument* document() const { return document_; }
    GraphApplication* application() const { return application_; }

protected:
    // Whether this kind has the member (lower-case path).
    virtual bool knowsMember(const QString& member) const = 0;
    // Computed value of a member that was never put; invalid when none.
    virtual QVariant computed(const QString& member) const;
    // Converts a put value before it is kept (page units, scaled sizes).
    virtual QVariant stored(const QString& member, const QVariant& value) const;
    // Converts a kept value back for a get.
    virtual QVariant shown(const QString& member, const QVariant& value) const;
    // Runs after a put was kept.
    virtual void afterSet(const QString& member);

    void recordMethod(const QString& member, const QVariantList& args) const;
    // First segment of a member path, lower case ("tickmarks" of "TickMarks.MajorSpacing").
    static QString rootOf(const QString& member);

private:
    GraphApplication* application_;
    GraphDocument* document_;
    QString kind_;
    QString name_;
    std::map<QString, QVariant> props_;
};

// A member path of an object (plot.Line, axis.TickLabels): puts and gets
// under that prefix, as "plot.Line.ForeColor := 255" reads.
class GraphMember {
public:
    GraphMember(GraphObject* owner, QString prefix) : owner_(owner), prefix_(std::move(prefix)) {}
    void set(const QString& member, const QVariant& value) { owner_->set(prefix_ + '.' + member, value); }
    QVariant get(const QString& member) const { return owner_->get(prefix_ + '.' + member); }
    GraphMember operator[](const QString& member) const { return {owner_, prefix_ + '.' + member}; }

private:
    GraphObject* owner_;
    QString prefix_;
};

// Lengths arrive in page units, or as the scaled ten-thousandths of a
// fixed-point currency value (a margin of 25000, a line width of 500): a
// value above what any page could hold is taken as such and divided.
double pageLength(double value, double largestPlausible);

// Colours arrive as integers with red in the low byte (0x00BBGGRR).
QColor colourFromBgr(int bgr);

} // namespace corvane
