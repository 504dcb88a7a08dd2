<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="QUANDO" fieldtype="dateTime"/></FIELDS></METADATA><ROWDATA>
<ROW QUANDO="nan"/><ROW QUANDO="1e300"/><ROW QUANDO="-inf"/><ROW QUANDO="3000000"/>
</ROWDATA></DATAPACKET>
