/*
 * Keeps the values put on an object in a map and answers every read from it. A put is logged,
 * checked with knowsMember, converted by stored, kept, and then announced to afterSet; a get
 * passes the kept value through shown, or asks computed when nothing was put. Subclasses shape
 * both paths by overriding these hooks, whose versions here change nothing. The typed reads all go
 * through get and so share its error for an unknown member.
 */
#include "GraphObject.h"

#include "GraphProgram.h"

#include <cmath>

namespace corvane {

namespace {

// An omitted argument, an invalid QVariant, gives empty text. Fifteen digits keep binary noise out
// of the log: 0.1 stays "0.1".
QString argText(const QVariant& v)
{
    if (!v.isValid())
        return {};
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? "true" : "false";
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

} // namespace

QString GraphCall::text() const
{
    if (kind == Put)
        return QString("%1.%2 = %3").arg(object, member, args.isEmpty() ? QString() : argText(args.front()));
    QStringList parts;
    for (const QVariant& a : args)
        parts << argText(a);
    return QString("%1.%2(%3)").arg(object, member, parts.join(", "));
}

GraphObject::GraphObject(GraphApplication* application, GraphDocument* document, QString kind, QString name)
    : application_(application), document_(document), kind_(std::move(kind)), name_(std::move(name))
{
}

QString GraphObject::rootOf(const QString& member)
{
    return member.section('.', 0, 0).toLower();
}

void GraphObject::set(const QString& member, const QVariant& value)
{
    QString key = member.toLower();
    // Logged before the member is checked, so a refused put is in the log too, with the caller's
    // spelling and the value before conversion.
    if (application_)
        application_->record({GraphCall::Put, path(), member, {value}});
    if (!knowsMember(key))
        throw GraphError(QString("O objeto %1 não tem o membro %2.").arg(path(), member));
    props_[key] = stored(key, value);
    afterSet(key);
}

QVariant GraphObject::get(const QString& member) const
{
    QString key = member.toLower();
    // A kept value is returned without asking knowsMember. With none kept, a known member without
    // a computed value gives an invalid QVariant, which the typed reads turn into their fallback.
    auto it = props_.find(key);
    if (it != props_.end())
        return shown(key, it->second);
    QVariant v = computed(key);
    if (!v.isValid() && !knowsMember(key))
        throw GraphError(QString("O objeto %1 não tem o membro %2.").arg(path(), member));
    return v;
}

bool GraphObject::isSet(const QString& member) const
{
    return props_.count(member.toLower()) > 0;
}

double GraphObject::number(const QString& member, double fallback) const
{
    QVariant v = get(member);
    bool ok = false;
    double d = v.toDouble(&ok);
    return v.isValid() && ok ? d : fallback;
}

int GraphObject::integer(const QString& member, int fallback) const
{
    QVariant v = get(member);
    bool ok = false;
    // Read as a double so that text such as "2.6" works as well; halves round away from zero, 2.5
    // to 3 and -2.5 to -3.
    double d = v.toDouble(&ok);
    return v.isValid() && ok ? int(std::lround(d)) : fallback;
}

bool GraphObject::flag(const QString& member, bool fallback) const
{
    QVariant v = get(member);
    if (!v.isValid())
        return fallback;
    // Text is true only as "true" in any case or as "-1"; the text "1" is false although the
    // number 1 is true.
    if (v.typeId() == QMetaType::QString)
        return v.toString().compare("true", Qt::CaseInsensitive) == 0 || v.toString() == "-1";
    return v.toDouble() != 0.0; // automation true is -1
}

QString GraphObject::text(const QString& member, const QString& fallback) const
{
    QVariant v = get(member);
    return v.isValid() ? v.toString() : fallback;
}

QVariant GraphObject::computed(const QString&) const
{
    return {};
}

QVariant GraphObject::stored(const QString&, const QVariant& value) const
{
    return value;
}

QVariant GraphObject::shown(const QString&, const QVariant& value) const
{
    return value;
}

void GraphObject::afterSet(const QString&)
{
}

void GraphObject::recordMethod(const QString& member, const QVariantList& args) const
{
    if (application_)
        application_->record({GraphCall::Method, path(), member, args});
}

double pageLength(double value, double largestPlausible)
{
    // With a limit of 100, 25000 becomes 2.5, while 100 itself stays 100. The sign plays no part
    // in the choice.
    return std::fabs(value) > largestPlausible ? value / 10000.0 : value;
}

QColor colourFromBgr(int bgr)
{
    // 0xFF8000 gives red 0, green 128 and blue 255.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace corvane
