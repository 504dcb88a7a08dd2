<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="A" fieldtype="r8"/>
<ROWDATA>
<ROW A="1"/>
</ROWDATA>
<FIELD attrname="B" fieldtype="r8"/>
</FIELDS></METADATA></DATAPACKET>
