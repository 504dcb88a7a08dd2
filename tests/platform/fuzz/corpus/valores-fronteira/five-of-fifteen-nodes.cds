<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="NO" fieldtype="i4"/><FIELD attrname="ELEVACAO" fieldtype="r8"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW NO="1" ELEVACAO="0.100"/>
<ROW NO="2" ELEVACAO="0.200"/>
<ROW NO="3" ELEVACAO="0.300"/>
<ROW NO="4" ELEVACAO="0.400"/>
<ROW NO="5" ELEVACAO="0.500"/>
</ROWDATA></DATAPACKET>
