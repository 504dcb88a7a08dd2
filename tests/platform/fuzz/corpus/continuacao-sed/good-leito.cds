<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="NO" fieldtype="i4"/><FIELD attrname="X" fieldtype="r8"/><FIELD attrname="E1" fieldtype="r8"/><FIELD attrname="P1" fieldtype="r8"/><FIELD attrname="HCORR_" fieldtype="r8"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW NO="1" X="0" E1="0.0100" P1="100" HCORR_="-0.0020"/>
<ROW NO="2" X="10" E1="0.0200" P1="100" HCORR_="-0.0040"/>
<ROW NO="3" X="20" E1="0.0300" P1="100" HCORR_="-0.0060"/>
<ROW NO="4" X="30" E1="0.0400" P1="100" HCORR_="-0.0080"/>
<ROW NO="5" X="40" E1="0.0500" P1="100" HCORR_="-0.0100"/>
<ROW NO="6" X="0" E1="0.0600" P1="100" HCORR_="-0.0120"/>
<ROW NO="7" X="10" E1="0.0700" P1="100" HCORR_="-0.0140"/>
<ROW NO="8" X="20" E1="0.0800" P1="100" HCORR_="-0.0160"/>
<ROW NO="9" X="30" E1="0.0900" P1="100" HCORR_="-0.0180"/>
<ROW NO="10" X="40" E1="0.1000" P1="100" HCORR_="-0.0200"/>
<ROW NO="11" X="0" E1="0.1100" P1="100" HCORR_="-0.0220"/>
<ROW NO="12" X="10" E1="0.1200" P1="100" HCORR_="-0.0240"/>
<ROW NO="13" X="20" E1="0.1300" P1="100" HCORR_="-0.0260"/>
<ROW NO="14" X="30" E1="0.1400" P1="100" HCORR_="-0.0280"/>
<ROW NO="15" X="40" E1="0.1500" P1="100" HCORR_="-0.0300"/>
</ROWDATA></DATAPACKET>
