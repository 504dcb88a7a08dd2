<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="NO" fieldtype="i4"/><FIELD attrname="ELEVACAO" fieldtype="r8"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW NO="1" ELEVACAO="nan"/>
<ROW NO="2" ELEVACAO="1e308"/>
<ROW NO="3" ELEVACAO="nan"/>
<ROW NO="4" ELEVACAO="1e308"/>
<ROW NO="5" ELEVACAO="nan"/>
<ROW NO="6" ELEVACAO="1e308"/>
<ROW NO="7" ELEVACAO="nan"/>
<ROW NO="8" ELEVACAO="1e308"/>
<ROW NO="9" ELEVACAO="nan"/>
<ROW NO="10" ELEVACAO="1e308"/>
<ROW NO="11" ELEVACAO="nan"/>
<ROW NO="12" ELEVACAO="1e308"/>
<ROW NO="13" ELEVACAO="nan"/>
<ROW NO="14" ELEVACAO="1e308"/>
<ROW NO="15" ELEVACAO="nan"/>
</ROWDATA></DATAPACKET>
