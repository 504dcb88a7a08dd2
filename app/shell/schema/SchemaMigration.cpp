#include "SchemaMigration.h"

#include "DeclaredCompletion.h"
#include "SchemaError.h"
#include "UpgradeContext.h"
#include "VersionText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>

namespace corvane::schema {

const QString kConversionQuestion = QStringLiteral(
    "A base selecionada é de versão anterior do Corvane e será convertida para a versão atual, podendo não "
    "funcionar mais na versão antiga. Caso queira manter compatibilidade com versão antiga, feche esta versão do "
    "Corvane, abra a versão antiga do Corvane e selecione a base antiga. Continua para atualizar a base "
    "selecionada?");

namespace {

const QString kVersionQuery = QStringLiteral("SELECT CIDESCRICAO FROM CODIGOSINTERNOS WHERE CITIPO='VERSAO BASE'");
const QString kLegacyQuery = QStringLiteral("SELECT VERVERSAO FROM VERSAO");
constexpr long long kQuestionBelowMillis = 32481;
// A backstop far above any real chain: a repeat that still has not reached its
// end after this many passes is not going to.
constexpr int kMaxPasses = 10000;

QString messageOf(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// The stored version text, or an empty text when the row is missing or empty.
template <typename Db>
QString storedVersionText(Db& db)
{
    const std::optional<QVariant> v = db.value(kVersionQuery);
    return v && !v->isNull() ? v->toString() : QString();
}

bool isWalFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = f.read(20);
    return header.size() == 20 && header.at(18) == 2 && header.at(19) == 2;
}

bool isReadOnly(const QString& file)
{
    struct stat st;
    const QByteArray path = QFile::encodeName(file);
    if (::stat(path.constData(), &st) != 0)
        return true;
    const QByteArray dir = QFile::encodeName(QFileInfo(file).absolutePath());
    // The permission bits count even for a user who could write anyway.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.constData(), W_OK) != 0 ||
           ::access(dir.constData(), W_OK) != 0;
}

void syncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The working copy beside the original; removed unless it was put in place.
class WorkingCopy {
public:
    explicit WorkingCopy(const QString& original) : original_(pathOf(original)), path_(original_ + kSuffix)
    {
        removeLeftover(original_);
    }
    ~WorkingCopy()
    {
        if (!placed_)
            removeLeftover(original_);
    }
    const QString& path() const { return path_; }

    // Removes the copy (and its journals) that a run killed before it ended
    // left beside `original`.
    static void removeLeftover(const QString& original)
    {
        const QString copy = pathOf(original) + kSuffix;
        for (const char* side : {"", "-journal", "-wal", "-shm"})
            QFile::remove(copy + QLatin1String(side));
    }

    // A consistent copy of the original through the engine's backup, so data
    // still in a write-ahead log comes along.
    void create()
    {
        SqliteDatabase src(original_, SqliteDatabase::Mode::ReadOnly);
        SqliteDatabase dst(path_, SqliteDatabase::Mode::Create);
        sqlite3_backup* b = sqlite3_backup_init(dst.handle(), "main", src.handle(), "main");
        if (!b)
            throw SchemaError(QStringLiteral("Não foi possível copiar a base para a atualização: %1")
                                  .arg(QString::fromUtf8(sqlite3_errmsg(dst.handle()))));
        const int rc = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE)
            throw SchemaError(QStringLiteral("Não foi possível copiar a base para a atualização: %1")
                                  .arg(QString::fromUtf8(sqlite3_errstr(rc))),
                              rc);
        dst.close();
        src.close();
    }

    // Puts the copy in place of the original while the caller's connection is
    // closed. Throws, leaving the original as it was, when that cannot be done.
    void place(MigrationTarget& conec, bool reopen)
    {
        std::error_code ec;
        std::filesystem::permissions(
            QFile::encodeName(path_).constData(),
            std::filesystem::status(QFile::encodeName(original_).constData(), ec).permissions(), ec);
        syncPath(path_, O_RDONLY);
        conec.close();
        for (const char* side : {"-wal", "-journal"}) {
            if (QFile::exists(original_ + QLatin1String(side))) {
                if (reopen)
                    conec.open();
                throw SchemaError(QStringLiteral("A base \"%1\" está aberta em outro programa e não pode ser "
                                                 "substituída pela base atualizada.")
                                      .arg(original_));
            }
        }
        if (std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(original_).constData()) != 0) {
            if (reopen)
                conec.open();
            throw SchemaError(QStringLiteral("Não foi possível gravar a base atualizada em \"%1\".").arg(original_));
        }
        placed_ = true;
        QFile::remove(original_ + QStringLiteral("-shm"));
        syncPath(QFileInfo(original_).absolutePath(), O_RDONLY | O_DIRECTORY);
        if (reopen)
            conec.open();
    }

private:
    static inline const QString kSuffix = QStringLiteral(".upgrading");
    static QString pathOf(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

    QString original_;
    QString path_;
    bool placed_ = false;
};

} // namespace

void refuseAccessDatabase(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return; // opening the base reports a missing or unreadable file
    // An empty file holds no base (the engine would take it for a new one
    // and then miss every table): refused as a file of another kind is.
    if (f.size() == 0)
        throw SchemaError(QStringLiteral("O arquivo \"%1\" não é um banco de dados.").arg(file));
    const QByteArray head = f.read(19);
    if (head.size() == 19 && (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB"))
        throw SchemaError(QStringLiteral("O arquivo \"%1\" é uma base do Microsoft Access (Jet/ACE). Esta versão "
                                         "do Corvane usa bases em outro formato e não abre bases do Access.")
                              .arg(file));
}

struct SchemaMigration::Probe {
    bool legacy = false; // the base still has table VERSAO
    double version = 0;  // the stored version (0 when missing or empty)
    bool wal = false;
};

SchemaMigration::SchemaMigration(StepTable steps, const DeclaredSchema* schema,
                                 MigrationConnectionFactory openWorkingCopy)
    : steps_(std::move(steps)), schema_(schema), openWorkingCopy_(std::move(openWorkingCopy))
{
    if (!openWorkingCopy_)
        openWorkingCopy_ = [](const QString& file) { return std::make_unique<SqliteMigrationConnection>(file); };
}

SchemaMigration::Probe SchemaMigration::probe(const QString& file)
{
    Probe p;
    p.wal = isWalFile(file);
    SqliteDatabase db(file, SqliteDatabase::Mode::ReadOnly);
    try {
        db.touch(kLegacyQuery);
        p.legacy = true;
        return p;
    } catch (const SchemaError&) {
    }
    const QString text = storedVersionText(db);
    if (!text.isEmpty())
        p.version = parseVersionText(text);
    return p;
}

bool SchemaMigration::verVersao(MigrationTarget& conec)
{
    version_ = 0;
    keyViolations_.clear();
    const QString file = conec.databaseFile();
    refuseAccessDatabase(file);
    WorkingCopy::removeLeftover(file);

    // Read first, without writing: a base that has nothing to do stays as it
    // is, and nothing of an old base changes before the user agrees.
    const Probe p = probe(file);
    // The oldest bases keep their version in table VERSAO, or none at all;
    // they count as version 1 once the version row is written.
    const bool needsVersionRow = p.legacy || p.version == 0;
    version_ = needsVersionRow ? 1.0 : p.version;
    if (!needsVersionRow && versionMillis(version_) >= steps_.mainLoopEndMillis && steps_.nothingApplies(version_))
        return true;
    if (!converts(version_))
        refuse(QStringLiteral("A base \"%1\" é da versão %2, que esta versão do Corvane ainda não consegue converter "
                              "para a versão atual %3. A base não foi alterada.")
                   .arg(file, userVersionText(version_, callbacks_.decimalSeparator),
                        userVersionText(double(steps_.mainLoopEndMillis) / 1000.0, callbacks_.decimalSeparator)));
    if (isReadOnly(file))
        refuse(QStringLiteral("A base \"%1\" (versão %2) precisa ser atualizada, mas o arquivo ou a sua pasta não "
                              "permite gravação.")
                   .arg(file, userVersionText(version_, callbacks_.decimalSeparator)));

    if (versionMillis(version_) < kQuestionBelowMillis &&
        !(callbacks_.confirm && callbacks_.confirm(kConversionQuestion))) {
        conec.close();
        return false;
    }

    WorkingCopy copy(file);
    copy.create();
    const DeclaredSchema& schema = schema_ ? *schema_ : DeclaredSchema::embedded();
    {
        std::unique_ptr<MigrationConnection> db = openWorkingCopy_(copy.path());
        UpgradeContext ctx(*db, schema, version_, callbacks_.addLog);
        if (needsVersionRow) {
            version_ = 0;
            if (p.legacy)
                db->execute(QStringLiteral("DROP TABLE VERSAO"));
            db->execute(QStringLiteral(
                "INSERT INTO CODIGOSINTERNOS (CITIPO,CICODIGO,CIDESCRICAO) VALUES ('VERSAO BASE','VB','1.0')"));
            ctx.writeVersion(1.0);
        }
        // The access rights of the original store have no counterpart in this
        // file format; nothing to adjust.
        runSteps(&ctx);
        if (steps_.completeAtEnd)
            completeDeclaredSchema(*db, schema, [this](const QString& line) { logFailure(line); });
        checkKeys(*db);
        if (p.wal)
            db->execute(QStringLiteral("PRAGMA journal_mode=WAL"));
    } // the working connection closes here
    copy.place(conec, true);
    return true;
}

bool SchemaMigration::converts(double version)
{
    // The chain walked without a base: every step that applies is taken as
    // written, so the walk reaches the end exactly when steps lead there.
    const double saved = version_;
    version_ = version;
    simulating_ = true;
    bool reaches = true;
    try {
        runSteps(nullptr);
    } catch (const SchemaError&) {
        reaches = false;
    }
    simulating_ = false;
    version_ = saved;
    return reaches;
}

void SchemaMigration::refuse(const QString& message) const
{
    logFailure(message);
    throw SchemaError(message);
}

void SchemaMigration::runSteps(UpgradeContext* ctx)
{
    for (const StepGroup& g : steps_.onceGroups)
        runGroup(ctx, g);
    int passes = 0;
    while (true) {
        const double before = version_;
        for (const StepGroup& g : steps_.loopGroups)
            runGroup(ctx, g);
        if (versionMillis(version_) >= steps_.mainLoopEndMillis)
            break;
        if (version_ == before || ++passes > kMaxPasses)
            stopNoProgress(QString(), steps_.mainLoopEndMillis);
    }
}

void SchemaMigration::runGroup(UpgradeContext* ctx, const StepGroup& group)
{
    auto pass = [&]() {
        for (const MigrationStep& s : group.steps)
            if (s.applies(version_))
                runStep(ctx, s);
    };
    switch (group.policy) {
    case GroupPolicy::RepeatLogged: {
        int passes = 0;
        while (true) {
            const double before = version_;
            try {
                pass();
            } catch (const std::exception& e) {
                logFailure(messageOf(e));
            }
            if (versionMillis(version_) >= group.endMillis)
                break;
            if (version_ == before || ++passes > kMaxPasses)
                stopNoProgress(group.name, group.endMillis);
        }
        break;
    }
    case GroupPolicy::StepsSilent:
        for (const MigrationStep& s : group.steps) {
            if (!s.applies(version_))
                continue;
            try {
                runStep(ctx, s);
            } catch (const std::exception&) {
            }
        }
        break;
    case GroupPolicy::MainLoopLogged:
        try {
            pass();
        } catch (const std::exception& e) {
            logFailure(messageOf(e));
        }
        break;
    }
}

void SchemaMigration::runStep(UpgradeContext* ctx, const MigrationStep& step)
{
    if (!ctx) {
        version_ = step.version;
        return;
    }
    // The version goes first, so a step that fails is not run again.
    if (step.versionWrite == VersionWrite::BeforeBody)
        ctx->writeVersion(step.version);
    if (step.body)
        step.body(*ctx);
}

void SchemaMigration::logFailure(const QString& message) const
{
    if (callbacks_.addLog && !simulating_)
        callbacks_.addLog(userVersionText(version_, callbacks_.decimalSeparator) + QStringLiteral(" - ") + message);
}

void SchemaMigration::stopNoProgress(const QString& where, long long endMillis) const
{
    const QChar sep = callbacks_.decimalSeparator;
    const QString end = userVersionText(double(endMillis) / 1000.0, sep);
    const QString message =
        (where.isEmpty()
             ? QStringLiteral("A atualização da base parou na versão %1 sem chegar à versão %2: nenhum passo se aplica "
                              "a essa versão ou a versão não pôde ser gravada.")
                   .arg(userVersionText(version_, sep), end)
             : QStringLiteral("A atualização da base parou na versão %1 sem chegar ao fim %2 do grupo de passos %3: "
                              "nenhum passo se aplica a essa versão ou a versão não pôde ser gravada.")
                   .arg(userVersionText(version_, sep), end, where)) +
        QStringLiteral(" A base não foi alterada.");
    refuse(message);
}

void SchemaMigration::checkKeys(MigrationConnection& db)
{
    std::map<std::pair<QString, QString>, int> counts;
    try {
        db.forEachRow(QStringLiteral("PRAGMA foreign_key_check"), [&](const QVariantList& r) {
            ++counts[{r.value(0).toString(), r.value(2).toString()}];
        });
    } catch (const std::exception& e) {
        keyViolations_ << messageOf(e);
    }
    for (const auto& [tables, n] : counts)
        keyViolations_ << QStringLiteral("%1 linha(s) de %2 sem o registro correspondente em %3")
                              .arg(n)
                              .arg(tables.first, tables.second);
    for (const QString& v : keyViolations_)
        logFailure(v);
}

} // namespace corvane::schema
