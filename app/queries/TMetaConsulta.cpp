/*
 * Holds the project connection and turns the stored queries it lists into menu entries that open
 * the run window. MontaMenu reads the catalogue, builds folders from the names through
 * AdicionaPath and AdicionaNome, and connects each runnable entry to mnuClick. ReadConnection
 * derives a second, read-only connection from the project connection, which must therefore be
 * assigned first. The defined parameters are kept apart as a plain NAME=VALUE list.
 */
#include "TMetaConsulta.h"

#include "DatabaseError.h"
#include "MessageDlg.h"
#include "SingleStatement.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TMenuConsulta.h"
#include "TfrmCT_MostraCons.h"

#include <sys/stat.h>
#include <QFile>
#include <QMenu>

QString menuCaptionOfKind(int kind)
{
    // The order must follow TTipoSaida, since the kind is the index; kind 11, the report, has no
    // caption and gives an empty string.
    static const char* const captions[] = {
        "Tabela", "Linha",  "Barras Verticais", "Barras Horizontais", "Área", "Pontos", "Pizza", "Log / Lin",
        "Gantt",  "Bolhas", "Flechas"};
    return kind >= 0 && kind <= 10 ? QString::fromUtf8(captions[kind]) : QString();
}

TMetaConsulta& MetaConsulta()
{
    static TMetaConsulta catalogue;
    return catalogue;
}

// Defined here because the unique_ptr member needs the complete TADOConnectionZV, which the header
// only declares.
TMetaConsulta::TMetaConsulta() = default;
TMetaConsulta::~TMetaConsulta() = default;

void TMetaConsulta::setConnection(TADOConnectionZV* c)
{
    // The read connection belongs to the old project file, so it goes when the connection changes.
    // Connection and the two names exclude each other: setting a non-empty name clears the
    // connection in turn.
    if (c != connection_)
        readConnection_.reset();
    connection_ = c;
    if (c) {
        databaseName_.clear();
        sessionName_.clear();
    }
}

void TMetaConsulta::setDatabaseName(const QString& n)
{
    databaseName_ = n;
    if (!n.isEmpty())
        setConnection(nullptr);
}

void TMetaConsulta::setSessionName(const QString& n)
{
    sessionName_ = n;
    if (!n.isEmpty())
        setConnection(nullptr);
}

TADOConnectionZV& TMetaConsulta::ReadConnection()
{
    if (!connection_)
        throw corvane::ComponentError(QStringLiteral("QUELLAN: DatabaseName ou Connection não definida"));
    connection_->Open();
    const QString file = connection_->fileName();
    // A compaction or a new base puts another file at the same name: the
    // connection follows the file now there.
    struct stat st {};
    // The inode tells a replaced file from the same one: if it was 120 and the name now leads to
    // 133, the open connection would still read the old file. A failed stat counts as 0.
    const ino_t inode = ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : 0;
    if (readConnection_ && readConnection_->Connected() && readConnection_->fileName() == file && readInode_ == inode)
        return *readConnection_;
    // Replacing the object ends references returned earlier, so callers should ask again rather
    // than keep one. If Open throws, the next call finds it not connected and starts over.
    readInode_ = inode;
    readConnection_ = std::make_unique<TADOConnectionZV>();
    QString cs = corvane::setConnectionStringProperty(QString(), QStringLiteral("Data Source"), file);
    cs = corvane::setConnectionStringProperty(cs, QStringLiteral("Mode"), QStringLiteral("Read"));
    readConnection_->setConnectionString(cs);
    readConnection_->Open();
    return *readConnection_;
}

void TMetaConsulta::ExecutaSQL(const QString& sql)
{
    if (!connection_)
        throw corvane::ComponentError(QStringLiteral("QUELLAN: DatabaseName ou Connection não definida"));
    ExecutaSQLConexao(*connection_, sql);
}

void TMetaConsulta::LiberaMenu(QMenu& menu)
{
    // actions() returns a copy of the list, so entries can be removed while looping. Submenus of
    // other actions stay, but are searched for entries inside them.
    for (QAction* a : menu.actions()) {
        if (auto* item = qobject_cast<TMenuConsulta*>(a)) {
            menu.removeAction(item);
            delete item;
        } else if (a->menu()) {
            LiberaMenu(*a->menu());
        }
    }
}

QMenu* TMetaConsulta::AdicionaNome(const QString& nome, QMenu* item)
{
    for (QAction* a : item->actions())
        if (a->text() == nome) {
            if (a->menu())
                return a->menu();
            // A query entry with the same text as the folder gets a submenu and serves as that
            // folder, instead of a second entry appearing.
            if (auto* entry = qobject_cast<TMenuConsulta*>(a))
                return entry->subMenu(item);
        }
    auto* folder = new TMenuConsulta(nome, item);
    item->addAction(folder);
    return folder->subMenu(item);
}

QMenu* TMetaConsulta::AdicionaPath(QString path, QMenu* item)
{
    // Each round takes one name up to a backslash: "A\B\" opens A, then B inside it, and returns
    // the menu of B.
    for (int p = path.indexOf(QLatin1Char('\\')); p >= 0; p = path.indexOf(QLatin1Char('\\'))) {
        item = AdicionaNome(path.left(p), item);
        path.remove(0, p + 1);
    }
    return item;
}

namespace {

// The text up to and including the last "\" or ":" of a menu path.
QString pathPart(const QString& nome)
{
    // "Vendas\Mensal\Total" gives "Vendas\Mensal\"; with neither sign, cut is -1 and the path is
    // empty.
    const int cut = std::max(nome.lastIndexOf(QLatin1Char('\\')), nome.lastIndexOf(QLatin1Char(':')));
    return nome.left(cut + 1);
}

void makeRunnable(TMenuConsulta* item)
{
    item->setRunnable(true);
    QObject::connect(item, &QAction::triggered, item, [item] {
        // Exceptions must not leave a slot called by Qt, so they are shown here.
        try {
            TMetaConsulta::mnuClick(*item);
        } catch (const std::exception& e) {
            corvane::showException(nullptr, e);
        }
    });
}

} // namespace

void TMetaConsulta::MontaMenu(QMenu& menu)
{
    // This comes before the connection check, so without a connection the old entries are gone
    // when the exception is thrown.
    LiberaMenu(menu);
    AntesConsulta = nullptr;
    if (!connection_)
        throw corvane::ComponentError(QStringLiteral("QUELLAN: DatabaseName ou Connection não definida"));

    TADOQueryZv q(connection_);
    QStringList sql;
    sql << QStringLiteral(
               " SELECT C.CONSULTAID, C.NOMECONSULTA, C.TITULO, C.TIPOCONSULTA, COUNT(P.SEQPARAM) AS NUMPARAM ")
        << QStringLiteral("FROM CT_CONSULTAS C LEFT JOIN CT_PARAMS P ON C.CONSULTAID = P.CONSULTAID ")
        << QStringLiteral("WHERE C.SQLCORRETA = :PCORRETA ");
    if (!ApplicationName.isEmpty())
        sql << QStringLiteral("AND C.APPNAME LIKE :APP ");
    // A query is listed if one of the user's groups or the user has the permission, or if the user
    // owns it.
    if (UsesBibSecurity)
        sql << QStringLiteral("AND (C.CONSULTAID IN (SELECT G.CONSULTAID FROM BIB_GRPCT G, BIB_GRPUSR GU ")
            << QStringLiteral("WHERE G.GRPID = GU.GRPID  AND G.PERMISSAO = :PPERMIT  AND GU.USRID = :PUSERID )")
            << QStringLiteral(" OR  C.CONSULTAID IN (SELECT U.CONSULTAID FROM BIB_USRCT U")
            << QStringLiteral(" WHERE U.USRID = :PUSERID AND U.PERMISSAO = :PPERMIT )")
            << QStringLiteral(" OR (C.USRID = :PUSERID) )");
    sql << QStringLiteral("GROUP BY C.CONSULTAID, C.NOMECONSULTA, C.TITULO, C.TIPOCONSULTA");
    // The pieces are joined with nothing between them.
    q.setSQLText(sql.join(QString()));
    q.SetParam(QStringLiteral("PCORRETA"), QStringLiteral("T"));
    // APP is set under the same test that put it in the text. For a name X the pattern becomes
    // %X%, matching X anywhere in APPNAME.
    if (!ApplicationName.isEmpty())
        q.SetParam(QStringLiteral("APP"), QStringLiteral("%%1%").arg(ApplicationName));
    if (UsesBibSecurity) {
        q.SetParam(QStringLiteral("PPERMIT"), 1);
        q.SetParam(QStringLiteral("PUSERID"), UsrID);
    }
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString nome = q.FieldByName(QStringLiteral("NOMECONSULTA")).AsString();
        const QString path = pathPart(nome);
        QMenu* parent = path.isEmpty() ? &menu : AdicionaPath(path, &menu);
        const QString caption =
            nome.isEmpty() ? q.FieldByName(QStringLiteral("TITULO")).AsString() : nome.mid(path.size());
        auto* item = new TMenuConsulta(caption, parent);
        item->ConsultaID = q.FieldByName(QStringLiteral("CONSULTAID")).AsInteger();
        parent->addAction(item);

        const int tipo = q.FieldByName(QStringLiteral("TIPOCONSULTA")).AsInteger();
        const bool withParams = q.FieldByName(QStringLiteral("NUMPARAM")).AsInteger() > 0;
        const QString dots = withParams ? QStringLiteral("...") : QString();
        // Each set bit is one output: 5 is bits 0 and 2, so the entry gets a submenu with Tabela
        // and Barras Verticais. 2048 alone gives the report, but 2049 gives just the table. With 0
        // the entry is listed but does nothing.
        std::vector<int> kinds;
        for (int bit = 0; bit <= 10; ++bit)
            if (tipo & (1 << bit))
                kinds.push_back(bit);
        // A query whose only output is the report opens its report.
        if (kinds.empty() && tipo >= 2048 && tipo < 4096)
            kinds.push_back(tsRelatorio);
        if (kinds.size() == 1) {
            item->Tipo = kinds.front();
            item->setText(caption + dots);
            makeRunnable(item);
        } else if (kinds.size() > 1) {
            QMenu* sub = item->subMenu(parent);
            for (int bit : kinds) {
                auto* kind = new TMenuConsulta(menuCaptionOfKind(bit) + dots, sub);
                kind->ConsultaID = item->ConsultaID;
                kind->Tipo = bit;
                sub->addAction(kind);
                makeRunnable(kind);
            }
        }
    }
    if (!menu.actions().isEmpty())
        menu.menuAction()->setVisible(true);
}

QString TMetaConsulta::ParamDefinido(const QString& parametro) const
{
    // The "=" is part of the key, so ANO does not match ANOBASE=1. An undefined name and an empty
    // value both return an empty string.
    const QString key = parametro + QLatin1Char('=');
    for (const QString& pair : definidos_)
        if (pair.startsWith(key, Qt::CaseInsensitive))
            return pair.mid(key.size());
    return {};
}

void TMetaConsulta::AdicionaParametro(const QString& parname, const QString& parvalue, bool reescrever)
{
    const QString key = parname + QLatin1Char('=');
    for (QString& pair : definidos_)
        if (pair.startsWith(key, Qt::CaseInsensitive)) {
            // Without reescrever only an empty value is filled: "ANO=" takes the new value, while
            // "ANO=2023" stays and the user is told.
            if (!reescrever && !pair.mid(key.size()).isEmpty()) {
                corvane::showMessageBox(nullptr, mtInformation,
                                        QStringLiteral("Parametro ") + parname + QStringLiteral(" já definido"));
                return;
            }
            pair = key + parvalue;
            return;
        }
    definidos_.append(key + parvalue);
}

QImage TMetaConsulta::RetornaGrafico(int consultaId, int tipo, bool projeto, const QStringList* parametros)
{
    QImage image;
    TfrmCT_MostraCons::MostraConsultaGrafico(consultaId, tipo, databaseName_, sessionName_, projeto, &image,
                                             parametros);
    return image;
}

void TMetaConsulta::mnuClick(const TMenuConsulta& item)
{
    // Being static, this takes the names from the program's catalogue, not from the object that
    // built the menu.
    TfrmCT_MostraCons::MostraConsulta(item.ConsultaID, item.Tipo, MetaConsulta().DatabaseName(),
                                      MetaConsulta().SessionName(), false);
}
