<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="S" fieldtype="string" WIDTH="2147483647"/></FIELDS></METADATA><ROWDATA>
<ROW S="abc"/>
</ROWDATA></DATAPACKET>
