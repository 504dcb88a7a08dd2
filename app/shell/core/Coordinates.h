// Geographic, metric and UTM coordinates.
//
// Meshes given in longitude and latitude are converted to metres about a
// geographic origin (a sphere of radius 6371230 m); positions convert to and
// from UTM on the WGS 84 ellipsoid by Krüger's series of the transverse
// Mercator projection.
//
// The origin is process-wide: every mesh load sets it, model threads read it.
// It is stored as one pair under a lock, so a reader never sees the longitude
// of one mesh with the latitude of another; a run takes its own copy with
// OrigemGeografica() when it starts and converts with the overloads that take
// the origin.
#pragma once

struct TOrigemGeografica {
    double longitude = 0; // degrees
    double latitude = 0;  // degrees
};

// The origin of the last mesh loaded.
TOrigemGeografica OrigemGeografica();
double LongitudeOrigem();
double LatitudeOrigem();
// Set by the mesh loaders: the smallest first and second node coordinates.
void setOrigemGeografica(double longitude, double latitude);

// On entry X is a longitude and Y a latitude in degrees; on return the
// metric coordinates about the origin: X the great-circle distance to the
// origin's meridian (negative to its west), Y the meridian distance to the
// origin's latitude (negative to its south).
void GeoParaMetrico(double& X, double& Y);
void GeoParaMetrico(const TOrigemGeografica& origem, double& X, double& Y);

// The exact inverse of GeoParaMetrico: metres in, longitude and latitude out.
void MetricoParaGeo(double& X, double& Y);
void MetricoParaGeo(const TOrigemGeografica& origem, double& X, double& Y);

// The UTM zone, the hemisphere (true for latitude >= 0), easting and northing.
void LatLongParaUTM(double longitude, double latitude, int& zona, bool& norte, double& leste, double& norteUTM);
void UTMParaLatLong(double leste, double norteUTM, int zona, bool norte, double& longitude, double& latitude);
