<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BannerSlot</name>
    <message>
        <location filename="../qml/BannerSlot.qml" line="17"/>
        <source>Advertisement</source>
        <translation>Publicité</translation>
    </message>
    <message>
        <location filename="../qml/BannerSlot.qml" line="51"/>
        <source>Test ad</source>
        <translation>Annonce test</translation>
    </message>
    <message>
        <location filename="../qml/BannerSlot.qml" line="64"/>
        <source>Sample banner, nothing is fetched</source>
        <translation>Bannière d’exemple, rien n’est chargé</translation>
    </message>
</context>
<context>
    <name>CardControls</name>
    <message>
        <location filename="../qml/CardControls.qml" line="24"/>
        <source>Previous result</source>
        <translation>Résultat précédent</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="32"/>
        <source>Next result</source>
        <translation>Résultat suivant</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="40"/>
        <source>Copy the result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="47"/>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="59"/>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="60"/>
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <location filename="../qml/CardControls.qml" line="61"/>
        <source>Could not copy</source>
        <translation>Copie impossible</translation>
    </message>
</context>
<context>
    <name>CategoryTabs</name>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="33"/>
        <source>Character</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="33"/>
        <source>Magic item</source>
        <translation>Objet magique</translation>
    </message>
    <message>
        <location filename="../qml/CategoryTabs.qml" line="33"/>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
</context>
<context>
    <name>FlagButton</name>
    <message>
        <location filename="../qml/FlagButton.qml" line="14"/>
        <source>Language: English. Switch to French</source>
        <translation>Langue&#xa0;: français. Passer en anglais</translation>
    </message>
</context>
<context>
    <name>GenerateButton</name>
    <message>
        <location filename="../qml/GenerateButton.qml" line="14"/>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <location filename="../qml/GenerateButton.qml" line="41"/>
        <source>Draws a new result for the open tab</source>
        <translation>Tire un nouveau résultat pour l’onglet ouvert</translation>
    </message>
</context>
<context>
    <name>KeepControls</name>
    <message>
        <location filename="../qml/KeepControls.qml" line="17"/>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <location filename="../qml/KeepControls.qml" line="24"/>
        <source>Kept</source>
        <translation>Gardés</translation>
    </message>
</context>
<context>
    <name>KeptList</name>
    <message>
        <location filename="../qml/KeptList.qml" line="23"/>
        <source>Kept results</source>
        <translation>Résultats gardés</translation>
    </message>
    <message>
        <location filename="../qml/KeptList.qml" line="38"/>
        <source>Nothing kept yet. Keep puts the card&apos;s result here.</source>
        <translation>Rien de gardé pour l’instant. Garder met ici le résultat de la carte.</translation>
    </message>
    <message>
        <location filename="../qml/KeptList.qml" line="109"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location filename="../qml/KeptList.qml" line="119"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../qml/KeptList.qml" line="126"/>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <location filename="../qml/KeptList.qml" line="134"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>LockToggle</name>
    <message>
        <location filename="../qml/LockToggle.qml" line="10"/>
        <source>Lock name</source>
        <translation>Verrouiller le nom</translation>
    </message>
    <message>
        <location filename="../qml/LockToggle.qml" line="11"/>
        <source>Lock alignment</source>
        <translation>Verrouiller l&apos;alignement</translation>
    </message>
    <message>
        <location filename="../qml/LockToggle.qml" line="12"/>
        <source>Lock goal</source>
        <translation>Verrouiller l&apos;objectif</translation>
    </message>
    <message>
        <location filename="../qml/LockToggle.qml" line="13"/>
        <source>Lock how</source>
        <translation>Verrouiller le moyen</translation>
    </message>
    <message>
        <location filename="../qml/LockToggle.qml" line="14"/>
        <source>Lock particularity</source>
        <translation>Verrouiller la particularité</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <location filename="../qml/Notice.qml" line="11"/>
        <source>Result kept</source>
        <translation>Résultat gardé</translation>
    </message>
    <message>
        <location filename="../qml/Notice.qml" line="12"/>
        <source>Kept; the oldest was dropped</source>
        <translation>Gardé&#xa0;; le plus ancien est retiré</translation>
    </message>
    <message>
        <location filename="../qml/Notice.qml" line="13"/>
        <source>Storage refused: nothing changed</source>
        <translation>Stockage refusé&#xa0;: rien n’a changé</translation>
    </message>
    <message>
        <location filename="../qml/Notice.qml" line="14"/>
        <source>Kept results unreadable: file set aside</source>
        <translation>Résultats illisibles&#xa0;: fichier mis de côté</translation>
    </message>
    <message>
        <location filename="../qml/Notice.qml" line="15"/>
        <source>Kept results unreadable: none can be kept</source>
        <translation>Résultats illisibles&#xa0;: aucun ne peut être gardé</translation>
    </message>
    <message>
        <location filename="../qml/Notice.qml" line="16"/>
        <source>This link could not be read</source>
        <translation>Ce lien n’a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>NpcPanel</name>
    <message>
        <location filename="../qml/NpcPanel.qml" line="85"/>
        <source>Character</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="118"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="134"/>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="141"/>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="148"/>
        <source>How</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location filename="../qml/NpcPanel.qml" line="155"/>
        <source>Particularity</source>
        <translation>Particularité</translation>
    </message>
</context>
<context>
    <name>RedrawTap</name>
    <message>
        <location filename="../qml/RedrawTap.qml" line="31"/>
        <source>Redraw</source>
        <translation>Tirer à nouveau</translation>
    </message>
</context>
<context>
    <name>Headlines</name>
    <message>
        <location filename="../qml/Headlines.qml" line="21"/>
        <source>Magic item</source>
        <translation>Objet magique</translation>
    </message>
    <message>
        <location filename="../qml/Headlines.qml" line="33"/>
        <source>Place to visit</source>
        <translation>Lieu à visiter</translation>
    </message>
</context>
<context>
    <name>ThemeButtons</name>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="59"/>
        <source>Red theme</source>
        <translation>Thème rouge</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="66"/>
        <source>Blue theme</source>
        <translation>Thème bleu</translation>
    </message>
    <message>
        <location filename="../qml/ThemeButtons.qml" line="73"/>
        <source>Green theme</source>
        <translation>Thème vert</translation>
    </message>
</context>
</TS>
