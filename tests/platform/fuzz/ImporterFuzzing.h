// One input of the program's text importers: the bytes are written to a
// scratch file, loaded as the windows load it and imported, into the project
// that is open (the input pages' fixture: mesh 1 of 15 nodes, model 12, wind
// row 50 with node point 70, internal condition at node 5) or, for the
// readers that keep their result in memory, walked value by value.
#pragma once

#include <string>

namespace corvane::fuzz {

enum class Importer {
    AbsorptionGroups, // the absorption groups of model 12
    Table,            // the generic table import (bottom structures)
    Series,           // the generic series import (bottom structures)
    Wind,             // the five wind imports
    InternalConditions,
    CoupledNodes,
    GmshMesh,                // the gmsh read-back, appended to an empty mesh
    Outline,                 // the mesh view's outline files (.bln)
    PointCloud,              // the depth interpolation's point cloud
    Kml,                     // the KML to UTM converter
    TidalAtlas,              // one constituent file of the tidal-atlas extraction (netCDF)
    Reanalysis,              // the reanalysis wind import (netCDF), every variable written
    TideMeasurements,        // the tide analysis window's measured levels
    ThompsonSeries,          // the Thompson filter's series, then its checks
    ThompsonPeriods,         // the Thompson filter's periods to remove, then its checks
    OutlineReduction,        // the outline reduction, in metres and in long/lat
    RegionNodes,             // the fine-sediment page's region nodes (transport window)
    SedimentRegionNodes,     // the bottom page's region nodes (sediment window)
    HydroLines,              // the hydrodynamic window's seven line imports, each fed every input
    SedimentConditions,      // the sediment window's internal conditions and one condition's series
    CloudClasses,            // the particle window's class files of its cloud maps
    OneDimensionalHydro,     // the 1D hydrodynamic window's discharge, initial condition and stations
    ResultConverters,        // the converters' result readers: result to text, the station merge
    TransportBoundaries,     // the transport window's boundary values, series and initial condition
    ParticleSources,         // the particle window's sources and regions
    OneDimensionalTransport, // the 1D transport window's boundary series and initial condition
    ParticleResults,         // the particle window's residence-time and boom result readers
    TransportSources,        // the transport window's point sources of each type and one source's series
    TransportAbsorption,     // the transport window's absorption concentrations of one group
    Infiltration,            // the transport window's infiltration stations and series
    WavePoints,              // the wave window's bathymetry and current points
    SedimentStations,        // the sediment window's station lines, as its stations page reads them
    AreaFluxes,              // the hydrodynamic window's per-area flux stations, node values and series
    OutfallProfile,          // the particle window's outfall temperature and salinity, in its three layouts
    ArgusMesh,               // the mesh window's Argus ONE mesh read
    TransportStations,       // the transport window's station lines, as its stations page reads them
    Sections1D,              // the 1D mesh window's section file (into mesh 50) and one section's profile
    SedimentBoundary,        // the sediment window's permanent and time-varying boundary discharges
    WindConversion,          // the wind data converter, each form into the next, with and without titles
    WaveScript,              // the hydrodynamic window's wave-propagation script, read and stored for model 12
    HydroStations,           // the hydrodynamic window's stations page import, on the window itself
    ErosionLimits,           // the erosion-limit import and the interpolation's cloud reading
    MeshContours,            // the mesh view's contour files, read and written back
    SeriesResampling,        // the series resampling tool, each kind at two intervals
    Animation,               // the animation manager's GIF files, drawn, written and read back
    WindTools,               // the main window's wind tools: speeds at 10 m, dominant and prevailing winds
    FilterTable,             // the node-value filtering window's table import, on mesh 1
    HycomExtraction,         // the ocean-model extraction from a local copy of a dataset
    BoundaryValues,          // the boundary values of model 12 from a larger model's results
    SedimentContinuation,    // the sediment model's continuation condition from a run's bed state
    ParticleClouds,          // the particle model's clouds, settled cells and absorbed particles read back
    GraphDocuments,          // the graph program's documents, opened, drawn and saved
};

// Every importer the corpus feeds, each with its folder.
inline constexpr Importer kImporters[] = {
    Importer::AbsorptionGroups,
    Importer::Table,
    Importer::Series,
    Importer::Wind,
    Importer::InternalConditions,
    Importer::CoupledNodes,
    Importer::GmshMesh,
    Importer::Outline,
    Importer::PointCloud,
    Importer::Kml,
    Importer::TidalAtlas,
    Importer::Reanalysis,
    Importer::TideMeasurements,
    Importer::ThompsonSeries,
    Importer::ThompsonPeriods,
    Importer::OutlineReduction,
    Importer::RegionNodes,
    Importer::SedimentRegionNodes,
    Importer::HydroLines,
    Importer::SedimentConditions,
    Importer::CloudClasses,
    Importer::OneDimensionalHydro,
    Importer::ResultConverters,
    Importer::TransportBoundaries,
    Importer::ParticleSources,
    Importer::OneDimensionalTransport,
    Importer::ParticleResults,
    Importer::TransportSources,
    Importer::TransportAbsorption,
    Importer::Infiltration,
    Importer::WavePoints,
    Importer::SedimentStations,
    Importer::AreaFluxes,
    Importer::OutfallProfile,
    Importer::ArgusMesh,
    Importer::TransportStations,
    Importer::Sections1D,
    Importer::SedimentBoundary,
    Importer::WindConversion,
    Importer::WaveScript,
    Importer::HydroStations,
    Importer::ErosionLimits,
    Importer::MeshContours,
    Importer::SeriesResampling,
    Importer::Animation,
    Importer::WindTools,
    Importer::FilterTable,
    Importer::HycomExtraction,
    Importer::BoundaryValues,
    Importer::SedimentContinuation,
    Importer::ParticleClouds,
    Importer::GraphDocuments,
};

// The corpus folder of an importer.
const char* corpusFolder(Importer importer);

// The analysis that the tide measurements are imported into (made by the
// test's project set-up).
inline constexpr int kTideAnalysis = 10;
// The sediment model (on mesh 1) whose internal conditions are imported.
inline constexpr int kSedimentModel = 7;
// The 1D model (mesh 30 of sections 31, 32 and 33) of the 1D imports.
inline constexpr int kModel1D = 30;
// The 2DH transport model (salinity, on mesh 1) of the transport imports.
inline constexpr int kTransportModel = 24;
// The particle model (on mesh 1, hydrodynamic model 12) of the particle imports.
inline constexpr int kParticleModel = 101;
// The 1D transport model (on the 1D mesh above, salinity) of the 1D transport imports.
inline constexpr int kTransportModel1D = 40;
// The point source (node 3 of transport model 24) whose series is imported.
inline constexpr int kTransportSource = 240;
// The absorption group of transport model 24.
inline constexpr int kAbsorptionGroup = 25;
// The salinity infiltration record of transport model 24 and its node station (node 4).
inline constexpr int kInfiltration = 26;
inline constexpr int kInfiltrationNodeStation = 27;
// The per-area flux of model 12 and its node row (node 4).
inline constexpr int kAreaFlux = 301;
inline constexpr int kAreaFluxNode = 302;
// The outfall of particle model 101 and its measurement depth.
inline constexpr int kOutfall = 7;
inline constexpr int kOutfallDepth = 70;
// The 1D mesh the section files replace (the 1D imports' mesh 30 keeps its
// sections; its section 32 takes the profiles).
inline constexpr int kSectionsMesh1D = 50;
// The sediment class whose boundary discharges are imported (the sediment
// model's boundary nodes are those of mesh 1, on segments 1 and 2).
inline constexpr int kSedimentClass = 71;
// The wave-propagation model of the points import.
inline constexpr int kWaveModel = 3;

// Imports the bytes as a file of the importer. Returns normally after a
// clean import or after the importer's own refusal (its message box, its
// documented exception). Any other exception escapes, and a message box that
// shows the text of a standard-library exception (an allocation failure, a
// length error) raises std::logic_error naming it. The scratch file keeps
// the input, so a crash leaves it behind.
void importInput(Importer importer, const std::string& bytes, const std::string& scratchFile);

// Opens the windows whose pages import (before the address space is capped:
// a window takes more than an import), and closes them before the project
// closes.
void openPageWindows();
void releasePageWindows();

} // namespace corvane::fuzz
