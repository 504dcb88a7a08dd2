<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="TEMPO" fieldtype="r8"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW TEMPO="nan"/><ROW TEMPO="-1e308"/>
</ROWDATA></DATAPACKET>
