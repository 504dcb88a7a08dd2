<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="TEMPO" fieldtype="r8"/><FIELD attrname="NIVEL" fieldtype="r8"/><FIELD attrname="NO" fieldtype="i4"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW TEMPO="0" NIVEL="0.5" NO="3"/>
<ROW TEMPO="3600000" NIVEL="0.75" NO="3"/>
<ROW TEMPO="7200000" NIVEL="1e300" NO="3"/>
</ROWDATA></DATAPACKET>
