// Geographic, metric and UTM coordinates.
//
// Meshes given in longitude and latitude are converted to metres about a
// geographic origin (a sphere of radius 6371230 m); positions convert to and
// from UTM on the WGS 84 ellipsoid by Krüger's series of the transverse
// Mercator projection.
//
// There is no program-wide origin: each mesh converts about its own (the
// smallest longitude and latitude of its nodes), and whoever converts passes
// the origin of the mesh it works on.
#pragma once

struct TOrigemGeografica {
    double longitude = 0; // degrees
    double latitude = 0;  // degrees
};

// On entry X is a longitude and Y a latitude in degrees; on return the
// metric coordinates about the origin: X the great-circle distance to the
// origin's meridian (negative to its west), Y the meridian distance to the
// origin's latitude (negative to its south).
void GeoParaMetrico(const TOrigemGeografica& origem, double& X, double& Y);

// The exact inverse of GeoParaMetrico: metres in, longitude and latitude out.
void MetricoParaGeo(const TOrigemGeografica& origem, double& X, double& Y);

// The UTM zone, the hemisphere (true for latitude >= 0), easting and northing.
void LatLongParaUTM(double longitude, double latitude, int& zona, bool& norte, double& leste, double& norteUTM);
void UTMParaLatLong(double leste, double norteUTM, int zona, bool norte, double& longitude, double& latitude);
