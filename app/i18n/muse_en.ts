<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BannerSlot</name>
    <message>
        <location filename="../qml/BannerSlot.qml" line="17"/>
        <source>Advertisement</source>
        <translation>Advertisement</translation>
    </message>
    <message>
        <location filename="../qml/BannerSlot.qml" line="51"/>
        <source>Test ad</source>
        <translation>Test ad</translation>
    </message>
    <message>
        <location filename="../qml/BannerSlot.qml" line="63"/>
        <source>Sample banner, nothing is fetched</source>
        <translation>Sample banner, nothing is fetched</translation>
    </message>
</context>
<context>
    <name>CategoryTabs</name>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="103"/>
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="112"/>
        <source>Magic item</source>
        <translation>Magic item</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="121"/>
        <source>Place</source>
        <translation>Place</translation>
    </message>
</context>
<context>
    <name>FlagButton</name>
    <message>
        <location filename="../qml/FlagButton.qml" line="13"/>
        <source>Language: English. Switch to French</source>
        <translation>Language: English. Switch to French</translation>
    </message>
</context>
<context>
    <name>GenerateButton</name>
    <message>
        <location filename="../qml/GenerateButton.qml" line="15"/>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <location filename="../qml/GenerateButton.qml" line="29"/>
        <source>Draws a new result for the open tab</source>
        <translation>Draws a new result for the open tab</translation>
    </message>
</context>
<context>
    <name>NpcPanel</name>
    <message>
        <location filename="../qml/NpcPanel.qml" line="31"/>
        <source>Character</source>
        <translation>Character</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="51"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="58"/>
        <source>Alignment</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="71"/>
        <source>Goal</source>
        <translation>Goal</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="84"/>
        <source>How</source>
        <translation>How</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="97"/>
        <source>Particularity</source>
        <translation>Particularity</translation>
    </message>
</context>
<context>
    <name>ResultCard</name>
    <message>
        <location filename="../qml/ResultCard.qml" line="65"/>
        <source>Magic item</source>
        <translation>Magic item</translation>
    </message>
    <message>
        <location filename="../qml/ResultCard.qml" line="77"/>
        <source>Place to visit</source>
        <translation>Place to visit</translation>
    </message>
</context>
<context>
    <name>ThemeButtons</name>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="28"/>
        <source>%1, chosen</source>
        <translation>%1, chosen</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="63"/>
        <source>Red theme</source>
        <translation>Red theme</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="70"/>
        <source>Blue theme</source>
        <translation>Blue theme</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="77"/>
        <source>Green theme</source>
        <translation>Green theme</translation>
    </message>
</context>
</TS>
