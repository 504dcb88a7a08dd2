<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="NO" fieldtype="i4"/><FIELD attrname="E1" fieldtype="r8"/><FIELD attrname="P1" fieldtype="r8"/><FIELD attrname="HCORR_" fieldtype="r8"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW NO="1" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="2" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="3" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="4" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="5" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="6" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="7" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="8" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="9" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="10" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="11" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="12" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="13" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="14" E1="1e308" P1="-1e308" HCORR_="1e308"/>
<ROW NO="15" E1="1e308" P1="-1e308" HCORR_="1e308"/>
</ROWDATA></DATAPACKET>
