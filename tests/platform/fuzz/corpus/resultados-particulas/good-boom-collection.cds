<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="TEMPO" fieldtype="r8"/><FIELD attrname="VRCL" fieldtype="r8"/><FIELD attrname="TPPARADA" fieldtype="r8"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW TEMPO="0" VRCL="0" TPPARADA="0"/>
<ROW TEMPO="600" VRCL="1.5" TPPARADA="0"/>
<ROW TEMPO="1200" VRCL="2.5" TPPARADA="1200"/>
</ROWDATA></DATAPACKET>
