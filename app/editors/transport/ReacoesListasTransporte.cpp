// The buttons that act on a list's current row follow the list: denied while
// the list has no row. Each page names its buttons where it makes them.
#include "Extensions.h"
#include "TdmMQA.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

void TdmMQA::SegueLista(corvane::SqlDataset& lista, std::initializer_list<QWidget*> controles)
{
    auto alvos = std::make_shared<std::vector<QPointer<QWidget>>>(controles.begin(), controles.end());
    const auto ajusta = [&lista, alvos] {
        const TAccessLevel nivel = lista.Active() && !lista.IsEmpty() ? alFull : alDenied;
        for (const QPointer<QWidget>& c : *alvos)
            if (auto* e = c ? TExtensions::GetExtensions(c) : nullptr)
                e->setInterfaceLevel(nivel);
    };
    lista.AddDataLink([ajusta](corvane::DataEvent e, int) {
        if (e != corvane::DataEvent::FieldChanged && e != corvane::DataEvent::StateChanged)
            ajusta();
    });
    ajusta();
}
