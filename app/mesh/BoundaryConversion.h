// Conversion of a run of boundary nodes of one contour between land ("TE")
// and open water ("AG"), with the junctions ("TA") at its ends and, for land
// to open, the contour's positions rotated so that the open run begins the
// numbering. The whole change is one transaction.
#pragma once

#include <QString>

#include <functional>

// One conversion: the run from noInicial to noFinal along contour `conid`
// of mesh `malid`, in the direction of increasing position (wrapping from
// the last position to 1).
struct TConversaoFronteira {
    int malid = 0;
    int conid = 0;
    int noInicial = 0;         // 0: not given
    int noFinal = 0;           // 0: not given
    bool paraAberta = true;    // land to open ("AG"), else open to land ("TE")
    bool baciaExterna = false; // FROPERTENCEBACIAEXTERNA "T", else "F"
};

// Which box a refused conversion points at.
enum class TCampoConversao { NoInicial, NoFinal };

// A refused conversion: the message and the box to focus. Nothing changed.
struct EConversaoFronteira {
    QString mensagem;
    TCampoConversao campo;
};

// Checks the run (given nodes, boundary nodes of the contour, element
// vertices, a single water node beside a junction) and writes it. Throws
// EConversaoFronteira before any change; `antesDaConversao` runs first
// inside the transaction (the removal of the mesh's models), so a refused
// or failed conversion keeps them. A database error rolls everything back.
void ConverteFronteira(const TConversaoFronteira& c, const std::function<void()>& antesDaConversao = {});
