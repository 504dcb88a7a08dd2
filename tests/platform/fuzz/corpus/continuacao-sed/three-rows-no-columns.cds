<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="NO" fieldtype="i4"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW NO="1"/>
<ROW NO="2"/>
<ROW NO="3"/>
</ROWDATA></DATAPACKET>
