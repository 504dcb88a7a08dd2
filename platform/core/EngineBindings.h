// Binding tables of the twelve engine libraries and of the wave
// propagation library.
//
// Two engines may export the same name, so the program never links them: each
// library is opened on its own (RTLD_LOCAL) and its exports are looked up by
// name into a table of function pointers typed from the library's header.
// The tables are filled once at start-up; a missing library or export stops
// the program with a message naming it.
#pragma once

#include "Brisol.h"
#include "Driftan.h"
#include "Kelvra.h"
#include "Marquel.h"
#include "Pradun.h"
#include "Sorvel.h"
#include "Swelkin.h"
#include "Tarvex.h"
#include "Tolvik.h"
#include "analise.h"
#include "filtro.h"
#include "onda.h"
#include "previsao.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace corvane {

// struct Table { one function pointer per export of the header's list, typed
// from its prototype }.
#define CORVANE_BINDING_SLOT(name) decltype(&::name) name = nullptr;
#define CORVANE_BINDING(Table, EXPORTS) \
    struct Table {                      \
        EXPORTS(CORVANE_BINDING_SLOT)   \
    };
CORVANE_BINDING(MarquelBinding, MARQUEL_EXPORTS)
CORVANE_BINDING(KelvraBinding, KELVRA_EXPORTS)
// Tarvex's PREPROC shares its name with Brisol's: its slot takes the type
// the header gives it.
struct TarvexBinding {
    decltype(&::ADTMMQ) ADTMMQ = nullptr;
    decltype(&::LIBERAMQA) LIBERAMQA = nullptr;
    TarvexPreprocFn* PREPROC = nullptr;
};
CORVANE_BINDING(BrisolBinding, BRISOL_EXPORTS)
CORVANE_BINDING(TolvikBinding, TOLVIK_EXPORTS)
CORVANE_BINDING(DriftanBinding, DRIFTAN_EXPORTS)
CORVANE_BINDING(SorvelBinding, SORVEL_EXPORTS)
CORVANE_BINDING(PradunBinding, PRADUN_EXPORTS)
CORVANE_BINDING(PrevisaoBinding, PREVISAO_EXPORTS)
CORVANE_BINDING(AnaliseBinding, ANALISE_EXPORTS)
CORVANE_BINDING(OndaBinding, ONDA_EXPORTS)
CORVANE_BINDING(FiltroBinding, FILTRO_EXPORTS)
CORVANE_BINDING(SwelkinBinding, SWELKIN_EXPORTS)

struct EngineBindings {
    MarquelBinding marquel;
    KelvraBinding kelvra;
    TarvexBinding tarvex;
    BrisolBinding brisol;
    TolvikBinding tolvik;
    DriftanBinding driftan;
    SorvelBinding sorvel;
    PradunBinding pradun;
    PrevisaoBinding previsao;
    AnaliseBinding analise;
    OndaBinding onda;
    FiltroBinding filtro;
    SwelkinBinding swelkin;
};

// Raised when a library or one of its exports cannot be bound.
class EngineBindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One engine library, opened on its own (RTLD_LOCAL): its exports never enter
// the program's global namespace, so a name that two libraries export is
// found in each only through that library's handle. Handles stay open for
// the program's life.
class EngineLibrary {
public:
    // Throws EngineBindingError naming the file when it cannot be opened.
    EngineLibrary(const QString& folder, const QString& file);

    // The export `name` of this library; throws EngineBindingError naming the
    // export and the library when it is missing.
    void* symbol(const char* name) const;

    template <class Fn>
    void bind(Fn& slot, const char* name) const
    {
        slot = reinterpret_cast<Fn>(symbol(name));
    }

private:
    QString file_;
    void* handle_ = nullptr;
};

// Fills every slot of `table` from `library` by the names of the header's
// export list.
#define CORVANE_BIND_SLOT_(name) corvane_library_.bind(corvane_table_.name, #name);
#define CORVANE_BIND_TABLE(library, table, EXPORTS)                                    \
    do {                                                                               \
        [[maybe_unused]] const ::corvane::EngineLibrary& corvane_library_ = (library); \
        [[maybe_unused]] auto& corvane_table_ = (table);                               \
        EXPORTS(CORVANE_BIND_SLOT_)                                                    \
    } while (false)

// The library file names, in binding order ("libMarquel.so", ...).
QStringList engineLibraryFiles();

// Opens every engine library in `folder` and fills the process-wide tables.
// Throws EngineBindingError naming the first library or export missing.
void bindEngines(const QString& folder);

// The tables filled by bindEngines (all null before it).
const EngineBindings& engines();

} // namespace corvane
