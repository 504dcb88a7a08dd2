// Geographic coordinates to UTM on the WGS84 ellipsoid, in the point's
// standard zone. The data tools call it once for every grid point they write.
#pragma once

// Northing and easting in metres (southern hemisphere with a false northing
// of 10,000,000 m) and the zone as zero-terminated text of at most four
// characters: the zone number and the latitude band ("23K"). A longitude and
// that longitude plus 360 give the same result. Never fails: a latitude
// outside [-90, 90] or a non-finite value gives zeros and an empty zone.
void LLtoUTM(double latitude, double longitude, double* northing, double* easting, char zone[5]);
