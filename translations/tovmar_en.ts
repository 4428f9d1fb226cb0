<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>Application</name>
    <message>
        <source>Neznáma chyba</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstructionCheck</name>
    <message>
        <source>úloha nemá tri zadané body, a predsa obsahuje konštrukciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadaný bod %1 nie je na hrane telesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu %1 nie je na hrane telesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadaný bod %1 neleží na svojej hrane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu %1 neleží na svojej hrane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tri zadané body ležia na jednej priamke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tri zadané body neurčujú rovinu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu %1 neleží v rovine zadaných bodov</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstructionJson</name>
    <message>
        <source>chýba údaj „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>údaj „%1“ má nesprávnu hodnotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nepodporovaná verzia formátu (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Súbor „%1“ sa nedá otvoriť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá vytvoriť.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstructionWindow</name>
    <message>
        <source>Inštrukcie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všeob. informácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podľa situácie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť všeobecný popis ovládania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť pokyny pre momentálny stav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stlačiť po prečítaní správy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po prečítaní stlačte Zrušiť.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JsonReason</name>
    <message>
        <source>bez chyby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neukončený objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za názvom chýba dvojbodka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neukončené pole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>medzi hodnotami chýba čiarka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatná hodnota</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text sa končí uprostred čísla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatné číslo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatný znak za spätnou lomkou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neplatné kódovanie UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neukončený reťazec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za čiarkou chýba objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príliš hlboké vnorenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>príliš veľký dokument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nadbytočné znaky na konci</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznáma chyba</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Mark</name>
    <message>
        <source>Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bod nie je bodom rezu: neleží v rovine %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bod nie je na hrane %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celá hrana %1 patrí rezu: označte iba jej konce %2 a %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento bod je už označený.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body neležia v jednej stene, úsečku rezu medzi nimi nekreslíme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tieto dva body sú už spojené.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalší bod rezu sa už nedá zaznamenať. Spojte body, ktoré sú už označené.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Stačí spojiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stačí robiť rovnobežky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je nutné predlžovať hranu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne 2 body nie sú v jednej stene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadávať z nasledujúcich možností:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najľahšie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri tomto type úlohy je nutný zložitý postup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automaticky zadať body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadať body vždy pri novej kocke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrieť okno a použiť zmeny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrieť okno a ignorovať zmeny</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Solid</name>
    <message>
        <source>teleso musí mať aspoň 4 vrcholy a 4 steny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 má menej ako 3 vrcholy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 obsahuje vrchol %2, ktorý teleso nemá</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 prechádza vrcholom %2 dvakrát</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 má nulový obsah</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 neleží v rovine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 nie je konvexný mnohouholník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 ide zvonka v smere hodinových ručičiek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teleso nie je konvexné pri stene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet stien pri hrane %1-%2 je %3, má byť 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obe steny pri hrane %1-%2 ju prechádzajú tým istým smerom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vrchol %1 neleží v žiadnej stene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet vrcholov - hrán + stien je %1, má byť 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolidGenitive</name>
    <message>
        <source>kocky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kvádra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hranola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ihlana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>štvorstena</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolidJson</name>
    <message>
        <source>chýba údaj „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>údaj „%1“ má nesprávnu hodnotu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet %1 telesa je %2, má byť %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neznáme teleso „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozmerov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rozmer telesa %1 nie je od %2 do %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vrcholov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vrchol %1 nezodpovedá názvu a rozmerom telesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stena %1 nezodpovedá názvu a rozmerom telesa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolverStep</name>
    <message>
        <source>3 body rezu sú v jednej stene, teda rez %1 je presne táto stena.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 body rezu sú na hrane, teda táto hrana patrí rezu celá.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojil som 2 body rezu v jednej stene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalšiu úsečku rezu som dostal tak, že som už urobil rovnobežku s rezom v protiľahlej stene (dve rovnobežné roviny pretína tretia rovina v rovnobežných priamkach).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Niekedy treba predĺžiť hranu %1 a úsečku patriacu rezu, čím sa získa ďalší bod rezu (mimo %1): tri roviny bez spoločnej priamky sa pretínajú v jednom bode. Ten už stačí spojiť s iným bodom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úsečka rezu v stene je rovnobežná s hranou tejto steny, takže rovina rezu je s tou hranou rovnobežná a susednú stenu pri nej pretína v rovnobežke s ňou. Tú som viedol bodom rezu v susednej stene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Získaný bod roviny rezu a tretí zadaný bod ležia v rovine rezu aj v rovine, ktorá obsahuje ďalšiu hranu, takže ich spojnica je priesečnicou týchto dvoch rovín; kde pretína túto hranu, leží ďalší bod rezu. Pokračovanie je už ľahšie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dva body rezu na hranách %1 so spoločným vrcholom neležia v jednej stene. Ich spojnica leží v rovine týchto dvoch hrán, ktorá pretína rovinu protiľahlej steny v priamke cez druhé konce hrán. Kde sa tieto priamky pretnú, leží bod roviny rezu v rovine tej steny. S ďalším takým bodom určuje priamku rezu v tej rovine a predĺžením hrán z nej vychádza ďalší bod rezu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina určená hranou jedného zadaného bodu a druhým zadaným bodom. Tá hrana je rovnobežná so stenou druhého bodu, a tak pomocná rovina pretína túto stenu v rovnobežke s hranou vedenej druhým bodom (rovina vedená priamkou rovnobežnou s inou rovinou ju pretína v rovnobežke s touto priamkou).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežka pretína hranu steny v bode pomocnej roviny, ktorý leží aj v rovine steny s tretím zadaným bodom; v tej rovine leží aj koniec hrany prvého bodu. Ich spojnica je priesečnica pomocnej roviny s rovinou tejto steny (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priamka prvých dvoch zadaných bodov leží v rovine rezu aj v pomocnej rovine, preto pretína priesečnicu z predošlého kroku v bode, ktorý patrí rovine rezu aj rovine steny s tretím bodom (tri roviny bez spoločnej priamky sa pretínajú v jednom bode).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina cez dva zadané body rovnobežná s bočnými hranami. Podstavu pretína v priamke priemetov týchto bodov, ktoré som dostal posunutím bodov v smere bočných hrán do podstavy (rovnobežné priamky ležia v jednej rovine).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druhá pomocná rovina prechádza bočnou hranou a tretím zadaným bodom. Podstavu pretína v priamke cez pätu tejto hrany a priemet tretieho bodu (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priesečník oboch priamok v podstave leží v oboch pomocných rovinách, a tak aj rovnobežka s bočnými hranami vedená ním. Tá pretína priamku dvoch zadaných bodov prvej pomocnej roviny v bode roviny rezu, ktorý leží aj v druhej pomocnej rovine (tri roviny bez spoločnej priamky sa pretínajú v jednom bode).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepWords</name>
    <message>
        <source>priamka %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnobežka s hranou %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnobežka s hranou %1 cez %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pomocná priamka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priamka cez %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu vo vrchole %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu %1 na hrane %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strana rezu %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strana rezu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> v stene %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nakreslené: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test je hotový. Čas: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test nie je dokončený. Čas doteraz: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n krokov</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odmietnutých označení</source>
        <translation>
            <numerusform>%n refused mark</numerusform>
            <numerusform>%n refused marks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vrátených označení</source>
        <translation>
            <numerusform>%n undone mark</numerusform>
            <numerusform>%n undone marks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>Nenašli sa tieto súbory s inštrukciami:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hľadali sa v týchto priečinkoch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tieto súbory s inštrukciami sa nedajú prečítať:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program pokračuje, chýbajúce pokyny sa nezobrazia.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Priamky sa v priestore nepretínajú – sú mimobežné.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserStep</name>
    <message>
        <source>Priamka cez dva body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priamka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežka s hranou cez bod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežka so stranou rezu cez bod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnobežka s priamkou cez bod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rovnobežka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spojené dva body rezu úsečkou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>úsečka rezu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený bod rezu vo vrchole kocky, spojený úsečkou s predchádzajúcim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený bod rezu vo vrchole kocky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený bod rezu na hrane, spojený úsečkou s predchádzajúcim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Označený bod rezu na hrane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bod rezu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
