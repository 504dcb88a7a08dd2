// A model's control codes: the one table of the codes its checks send to
// name the control that holds a refused value, read by the checks and by
// the list the model gives its window (CodigosControle, which the window
// contract test holds the window's error map to). A check names its code
// through the table, `kControles(7)`: a code the table lacks does not
// compile, so no check can send a code the list leaves out.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

template <std::size_t N>
struct TCodigosControle {
    std::array<int, N> codigos;

    // `codigo` itself; a code missing from the table stops the build.
    consteval int operator()(int codigo) const
    {
        for (int c : codigos)
            if (c == codigo)
                return c;
        throw "a control code missing from the model's table of control codes";
    }

    std::vector<int> lista() const { return {codigos.begin(), codigos.end()}; }
};

// The table from its codes, its size taken from them.
template <class... C>
consteval auto TabelaControles(C... codigos)
{
    return TCodigosControle<sizeof...(C)>{{static_cast<int>(codigos)...}};
}
