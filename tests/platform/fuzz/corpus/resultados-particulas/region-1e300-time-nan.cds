<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="REGIAO" fieldtype="r8"/><FIELD attrname="POSICAOX" fieldtype="r8"/><FIELD attrname="POSICAOY" fieldtype="r8"/><FIELD attrname="TEMPORESIDENCIA" fieldtype="r8"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW REGIAO="1e300" POSICAOX="nan" POSICAOY="0" TEMPORESIDENCIA="nan"/>
</ROWDATA></DATAPACKET>
