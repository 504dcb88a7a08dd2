<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="SECAO" fieldtype="string" WIDTH="20"/><FIELD attrname="ELEV" fieldtype="r8"/>
<FIELD attrname="N" fieldtype="i4"/><FIELD attrname="IAR" fieldtype="i2"/><FIELD attrname="QUANDO" fieldtype="dateTime"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW SECAO="S1" ELEV="1.25" N="3" IAR="1" QUANDO="20240131T13:45:00000"/>
<ROW SECAO="S2" ELEV="-0,5"/>
</ROWDATA></DATAPACKET>
