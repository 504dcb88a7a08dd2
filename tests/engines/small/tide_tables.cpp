/*
 * Builds the constituent tables in memory from three CSV files under the source directory. The
 * readCsv helper splits each file into rows of text fields, and loadTideTables groups satellites
 * and shallow-water components by constituent code, then walks the names file three times: for the
 * main constituents, for the shallow-water ones, and for the usable list sorted by speed. The
 * first two passes append to the same parallel arrays, so their order fixes where ntidal splits
 * them. The position lookup searches the codes those two passes wrote.
 */
#include "tide_tables.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tide_test {

namespace {

using Row = std::vector<std::string>;

// Fields are cut at every comma with no treatment of quotes, so a quoted field holding a comma
// would be split. A file that cannot be opened throws, while one with nothing after its header
// gives an empty list.
std::vector<Row> readCsv(const std::string& name)
{
    const std::string path = std::string(CORVANE_SOURCE_DIR) + "/app/shell/schema/rows/" + name;
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        Row r;
        std::stringstream ss(line);
        std::string f;
        while (std::getline(ss, f, ','))
            r.push_back(f);
        // getline yields no field after a final comma, so the empty last column is added by hand:
        // "7,A," gives "7" and "A" from the loop and "" from here. The column checks on r.size()
        // rely on this.
        if (line.back() == ',')
            r.push_back("");
        rows.push_back(r);
    }
    return rows;
}

} // namespace

int TideTables::position(int32_t code) const
{
    for (std::size_t k = 0; k < konall.size(); ++k)
        if (konall[k] == code)
            return static_cast<int>(k);
    return -1;
}

TideTables loadTideTables()
{
    TideTables t;
    const std::vector<Row> names = readCsv("NOMECONSTANTEMARE.csv");
    std::multimap<int, Row> satellites, components;
    for (const Row& r : readCsv("INF_SATELITE.csv"))
        satellites.emplace(std::stoi(r[1]), r);
    for (const Row& r : readCsv("CONSTITUINTES_AGUAS_RASAS.csv"))
        components.emplace(std::stoi(r[0]), r);

    // Main constituents: those with Doodson numbers.
    for (const Row& r : names) {
        // Field 6 decides the pass: filled means main constituent, empty means shallow-water
        // candidate. A row with field 6 filled but fewer than 13 fields enters neither pass.
        if (r.size() < 13 || r[6].empty())
            continue;
        const int code = std::stoi(r[0]);
        t.konall.push_back(code);
        t.names.push_back(r[1]);
        // Degrees per hour become cycles per hour: a speed of 15 gives 15 / 360 = 0.041667.
        t.freq.push_back(std::stod(r[2]) / 360.0);
        t.ii.push_back(std::stoi(r[6]));
        t.jj.push_back(std::stoi(r[7]));
        t.kk.push_back(std::stoi(r[8]));
        t.ll.push_back(std::stoi(r[9]));
        t.mm.push_back(std::stoi(r[10]));
        t.nn.push_back(std::stoi(r[11]));
        t.semi.push_back(std::stod(r[12]));
        // Equal keys in a multimap keep their insertion order, so the satellites of one
        // constituent follow the order of their file.
        const auto range = satellites.equal_range(code);
        int count = 0;
        for (auto it = range.first; it != range.second; ++it, ++count) {
            const Row& s = it->second;
            t.ldel.push_back(std::stoi(s[2]));
            t.mdel.push_back(std::stoi(s[3]));
            t.ndel.push_back(std::stoi(s[4]));
            t.ph.push_back(std::stod(s[5]));
            t.ampsat.push_back(std::stod(s[6]));
            t.ir.push_back(std::stoi(s[7]));
        }
        // nj counts satellites for a main constituent and components for a shallow-water one. The
        // detail arrays hold no codes of their owner, so a reader finds a block by summing the nj
        // before it.
        t.nj.push_back(count);
    }
    // Must be taken before the next pass appends to konall; it is also the 0-based position of the
    // first shallow-water constituent.
    t.ntidal = static_cast<int32_t>(t.konall.size());
    // Shallow-water constituents: those with a combination.
    for (const Row& r : names) {
        if (r.size() < 7 || !r[6].empty())
            continue;
        const int code = std::stoi(r[0]);
        const auto range = components.equal_range(code);
        if (range.first == range.second)
            continue;
        t.konall.push_back(code);
        t.names.push_back(r[1]);
        t.freq.push_back(0.0); // formed from the components
        // Zeros keep these arrays as long as konall, so one position serves all of them.
        for (auto* v : {&t.ii, &t.jj, &t.kk, &t.ll, &t.mm, &t.nn})
            v->push_back(0);
        t.semi.push_back(0.0);
        int count = 0;
        for (auto it = range.first; it != range.second; ++it, ++count) {
            t.konco.push_back(std::stoi(it->second[1]));
            t.coef.push_back(std::stod(it->second[2]));
        }
        t.nj.push_back(count);
    }
    t.ntotal = static_cast<int32_t>(t.konall.size());
    t.ncar = static_cast<int32_t>(t.konco.size()); // component rows, as the program counts them
    t.nsat = static_cast<int32_t>(t.ampsat.size());

    struct Usable {
        int32_t code, pair;
        double speed;
    };
    std::vector<Usable> usable;
    for (const Row& r : names)
        if (r.size() > 5 && r[4] != "0")
            usable.push_back({std::stoi(r[0]), r[5].empty() ? 0 : std::stoi(r[5]), std::stod(r[2])});
    // Equal speeds keep the order of the codes (std::sort: no temporary
    // buffer, which the allocation-counting tests would see).
    std::sort(usable.begin(), usable.end(), [](const Usable& a, const Usable& b) {
        return a.speed < b.speed || (a.speed == b.speed && a.code < b.code);
    });
    for (const Usable& u : usable) {
        t.kontab.push_back(u.code);
        t.parRayleigh.push_back(u.pair);
        t.freqTab.push_back(u.speed / 360.0);
    }
    t.mtot = static_cast<int32_t>(t.kontab.size());
    return t;
}

} // namespace tide_test
