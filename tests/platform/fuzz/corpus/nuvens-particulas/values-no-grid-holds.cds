<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="FONTE" fieldtype="i4"/><FIELD attrname="POSICAOX" fieldtype="r8"/><FIELD attrname="POSICAOY" fieldtype="r8"/><FIELD attrname="MASSA" fieldtype="r8"/><FIELD attrname="TEMPOVIDA" fieldtype="r8"/><FIELD attrname="I" fieldtype="i4"/><FIELD attrname="J" fieldtype="i4"/><FIELD attrname="TEMPO" fieldtype="r8"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW FONTE="-2147483647" POSICAOX="1e308" POSICAOY="-1e308" MASSA="nan" TEMPOVIDA="1e308" I="2147483647" J="-2147483647" TEMPO="1e308"/>
</ROWDATA></DATAPACKET>
