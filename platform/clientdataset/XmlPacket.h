// XML data packets: the text form of a client dataset that some exchange
// files use.
//
//   <?xml version="1.0" standalone="yes"?>
//   <DATAPACKET Version="2.0"><METADATA><FIELDS>
//     <FIELD attrname="SECAO" fieldtype="string" WIDTH="20"/>
//     <FIELD attrname="ELEV" fieldtype="r8"/> ...
//   </FIELDS><PARAMS/></METADATA>
//   <ROWDATA><ROW SECAO="S1" ELEV="1.25"/> ...</ROWDATA></DATAPACKET>
//
// Field types: r8 (double), i2, i4, string (WIDTH characters), string.uni
// (WIDTH bytes of UTF-16), dateTime ("20240131T13:45:00000") and date
// ("20240131"); a number may use a decimal comma. An attribute missing
// from a ROW is an empty value. A field whose name is not an XML name gets an
// attrname of its own and keeps its name in `fieldname`. Files are read as
// UTF-8, or Windows-1252 when the bytes are not UTF-8 or the declaration
// says so.
#pragma once

#include "ClientDataSetTable.h"

#include <QByteArray>
#include <QString>

namespace corvane::xmlpacket {

// Throws ClientDataSetError for a file that is not a data packet.
CdsTable read(const QString& path);
CdsTable parse(const QByteArray& bytes, const QString& path);

// Written to a new file renamed over `path` when complete.
void write(const QString& path, const CdsTable& table);
QByteArray serialize(const CdsTable& table);

} // namespace corvane::xmlpacket
