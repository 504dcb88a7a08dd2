// What an opening of the map dialog reads of the project.
#include "DialogoMapaSed.h"

#include "ConstrutorForm.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"

// Gathers the values in three independent queries; msdid selects the model and malid the mesh.
TPreparoMapaSed LePreparoMapaSed(TADOConnectionZV& c, int msdid, int malid)
{
    TPreparoMapaSed p;
    const QVariant formula =
        ValorSql(c, QStringLiteral("SELECT MDHFORMULATOLVIK FROM MODELOHIDRODINAMICO WHERE MSDID=:MSDID"),
                 {{QStringLiteral("MSDID"), msdid}});
    // A missing row and a null column both give 0.
    p.formulaHidro = formula.isValid() && !formula.isNull() ? formula.toInt() : 0;
    TADOQueryZv q(&c, QStringLiteral("SELECT CLSNOME FROM CLASSESEDIMENTO WHERE MSDID=:MSDID ORDER BY CLSID"));
    q.SetParam(QStringLiteral("MSDID"), msdid);
    q.Open();
    for (; !q.Eof(); q.Next())
        p.classes << q.Fields(0).AsString();
    // COALESCE makes a null node column count like 0. One element without a fourth or seventh
    // node, such as nodes 1, 2, 3 and 0, is enough to set the flag.
    p.temTriangulo = ValorSql(c,
                              QStringLiteral("SELECT COUNT(*) FROM ELEMENTO WHERE MALID=:MALID AND "
                                             "(COALESCE(ELENO4,0)=0 OR COALESCE(ELENO7,0)=0)"),
                              {{QStringLiteral("MALID"), malid}})
                         .toInt() > 0;
    return p;
}
