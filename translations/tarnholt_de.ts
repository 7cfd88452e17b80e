<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Stag</source>
        <translation>Hirsch</translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation>Bergkristall</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation>Wahrhaftigkeit, Würde, Eigenständigkeit</translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation>Am besten passt du zu Lachs und Schlange. Gut verstehst du dich außerdem mit Robbe, Gans und Otter.</translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation>Intuition</translation>
    </message>
    <message>
        <source>A Deer with elaborate branched horns, the stag has long stood for majesty and the quiet authority of the woods. Born under this sign, you carry yourself with natural dignity, and people sense you will not be hurried or pushed around. You love independence and guard it keenly; you are happiest on the move, exploring new roads and far lands. The Sun rules you, lending warmth, pride and a steady inner light.</source>
        <translation>Mit seinem prächtig verzweigten Geweih steht der Hirsch seit jeher für Erhabenheit und die stille Autorität des Waldes. Als Kind dieses Zeichens trittst du mit natürlicher Würde auf, und die Menschen spüren, dass du dich weder drängen noch herumkommandieren lässt. Deine Unabhängigkeit liebst du und hütest sie wachsam; am glücklichsten bist du unterwegs, auf neuen Wegen und in fernen Ländern. Die Sonne regiert dich und schenkt dir Wärme, Stolz und ein beständiges inneres Licht.</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>Kranich</translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation>Peridot</translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation>Uranus</translation>
    </message>
    <message>
        <source>Unconventional, Secretive, Tolerant</source>
        <translation>Eigenwilligkeit, Verschwiegenheit, Toleranz</translation>
    </message>
    <message>
        <source>You are most compatible with Bee and Swan. You also tend to get along well with Cat, Owl and Bear.</source>
        <translation>Am besten passt du zu Biene und Schwan. Meist kommst du auch mit Katze, Eule und Bär gut aus.</translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation>Zauberkraft</translation>
    </message>
    <message>
        <source>Ruled by Uranus, these people are brave and tenacious, and you are no exception: once you set your mind on a goal, you see it through. You keep hidden resources in reserve and reveal them only when the time is right. Your keen intelligence is matched by tact, so you can tell hard truths gently. Your outlook is unorthodox: you delight in a path nobody else has tried.</source>
        <translation>Menschen unter der Herrschaft des Uranus sind mutig und beharrlich, und du bist keine Ausnahme: Hast du dir ein Ziel gesetzt, verfolgst du es bis zum Ende. Verborgene Kräfte hältst du in Reserve und zeigst sie erst, wenn die Zeit reif ist. Zu deinem wachen Verstand gesellt sich Taktgefühl, sodass du auch harte Wahrheiten behutsam aussprechen kannst. Du denkst unkonventionell: Am liebsten gehst du Wege, die noch niemand vor dir gegangen ist.</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Robbe</translation>
    </message>
    <message>
        <source>Cora</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation>Neptun</translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation>Gefühlstiefe, Hellsicht, Spiritualität</translation>
    </message>
    <message>
        <source>You are most compatible with Otter and Goose. Adder, Salmon and Stag are also quite compatible with you. </source>
        <translation>Am besten passt du zu Otter und Gans. Auch Schlange, Lachs und Hirsch harmonieren recht gut mit dir.</translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation>Draht zur Feenwelt</translation>
    </message>
    <message>
        <source>This Celtic animal sign belongs to people of deep love and fine sensitivity. You notice everything around you, from a change in the weather to a shift in a friend&apos;s mood, and you rarely miss what goes unsaid. Your spiritual life runs deep, and you feel at home with the mysteries others avoid. Compassion comes naturally to you, so people bring you their troubles. Your artistic mind turns those feelings into music, colour and words.</source>
        <translation>Dieses keltische Tierzeichen steht für Menschen mit großer Liebe und feinem Gespür. Dir entgeht nichts, weder ein Wetterumschwung noch eine Stimmungsänderung bei Freunden, und selten überhörst du, was unausgesprochen bleibt. Dein Innenleben ist tief spirituell, und in den Geheimnissen, denen andere ausweichen, fühlst du dich zu Hause. Mitgefühl liegt dir im Blut, darum kommen die Menschen mit ihren Sorgen zu dir. Dein künstlerischer Sinn verwandelt diese Gefühle in Musik, Farben und Worte.</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>Bär</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Original, Self-Made, Instinctive</source>
        <translation>Originalität, Selbstständigkeit, Instinkt</translation>
    </message>
    <message>
        <source>Crane, Bee and Swan are also welcome company for you. Even so, you are most compatible of all with Owl and Cat.</source>
        <translation>Kranich, Biene und Schwan sind dir ebenfalls willkommene Gesellschaft. Am allerbesten aber passt du zu Eule und Katze.</translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation>Reisen in die Anderswelt</translation>
    </message>
    <message>
        <source>According to ancient knowledge, the bear is a creature of great power and firm resolve, and so are you. Mars, your ruler, gives you fire and the will to fight for what matters. You trust your own instincts and set clear goals, then move toward them step by step. Your courage shows most when others waver. You hold your forefathers in deep respect and keep their stories alive for those who come after you. </source>
        <translation>Nach altem Wissen ist der Bär ein Geschöpf von großer Kraft und fester Entschlossenheit&#xa0;– genau wie du. Mars, dein Herrscher, schenkt dir Feuer und den Willen, für das zu kämpfen, was zählt. Du vertraust deinem Instinkt, setzt dir klare Ziele und gehst sie Schritt für Schritt an. Dein Mut zeigt sich gerade dann, wenn andere zaudern. Deine Vorfahren achtest du zutiefst und hältst ihre Geschichten lebendig für alle, die nach dir kommen.</translation>
    </message>
    <message>
        <source>Adder</source>
        <translation>Schlange</translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation>Mondstein</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation>Heilung, Wandel, Lebenskraft</translation>
    </message>
    <message>
        <source>You are most compatible with Stag and Salmon. You will also get along very well with Seal, Goose and Otter.</source>
        <translation>Am besten passt du zu Hirsch und Lachs. Sehr gut verstehst du dich auch mit Robbe, Gans und Otter.</translation>
    </message>
    <message>
        <source>Healing</source>
        <translation>Heilkraft</translation>
    </message>
    <message>
        <source>Moon, the planet of tides and cycles, rules over you and keeps you in tune with the deep rhythms of life. The adder stands for life energy and renewal: just as it sheds its old scales to reveal fresh ones, you can let go of the past and begin again, stronger each time. Family bonds mean a great deal to you, and you guard the people you love fiercely. You are also a pioneer at heart, eager to walk where nobody has walked before and to bring back healing for others. </source>
        <translation>Der Mond, Gestirn der Gezeiten und Zyklen, regiert dich und hält dich im Einklang mit den tiefen Rhythmen des Lebens. Die Schlange steht für Lebenskraft und Erneuerung: So wie sie ihre alte Haut abstreift und darunter eine neue zeigt, kannst du die Vergangenheit loslassen und neu beginnen, jedes Mal stärker. Familienbande bedeuten dir viel, und die Menschen, die du liebst, beschützt du leidenschaftlich. Zugleich steckt in dir ein Pioniergeist: Du willst Wege gehen, die noch niemand gegangen ist, und anderen Heilung bringen.</translation>
    </message>
    <message>
        <source>Bee</source>
        <translation>Biene</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation>Vulkan</translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation>Hellsicht, Hilfsbereitschaft, Häuslichkeit</translation>
    </message>
    <message>
        <source>You are most compatible with Crane and Swan. Bear, Cat and Owl are also signs you will enjoy spending time with. </source>
        <translation>Am besten passt du zu Kranich und Schwan. Auch mit Bär, Katze und Eule verbringst du gern deine Zeit.</translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation>Blick in die Zukunft</translation>
    </message>
    <message>
        <source>In symbolic level, Bee stands for order, diligence and a well-run community. Like the busy insect, you are organised and hardworking, and you rarely leave a task half done. You are sociable and warm-hearted, happiest among friends and family in a home full of life. Vulcan, the smith of the gods, rules you and lends you the skill to forge something new from raw material. You communicate with ease, and your innovative ideas often surprise those around you. </source>
        <translation>Sinnbildlich steht die Biene für Ordnung, Fleiß und eine gut geführte Gemeinschaft. Wie das emsige Insekt bist du gut organisiert und arbeitsam, und kaum je lässt du eine Aufgabe halb erledigt liegen. Du bist gesellig und warmherzig und am glücklichsten im Kreis von Freunden und Familie, in einem Zuhause voller Leben. Vulkan, der Schmied der Götter, regiert dich und verleiht dir das Geschick, aus rohem Stoff etwas Neues zu schmieden. Du kannst dich mühelos mitteilen, und deine originellen Ideen überraschen oft die Menschen um dich herum.</translation>
    </message>
    <message>
        <source>Otter</source>
        <translation>Otter</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Intuitive, Imaginative, Support</source>
        <translation>Intuition, Fantasie, Beistand</translation>
    </message>
    <message>
        <source>You are most compatible with Goose and Seal. Salmon, Stag and Adder also make great companions for you. </source>
        <translation>Am besten passt du zu Gans und Robbe. Auch Lachs, Hirsch und Schlange sind wunderbare Gefährten für dich.</translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation>Schamanische Kräfte</translation>
    </message>
    <message>
        <source>This Celtic Animal sign is ruled by Jupiter, the planet of growth and good fortune. Your intuition is sharp, and you often sense what people need before they ask. You are fiercely loyal to your friends and stand by them through thick and thin. A true optimist at heart, you see the bright side of almost everything. You dream of long journeys and new horizons, and your easy charm wins you friends wherever you go. </source>
        <translation>Dieses keltische Tierzeichen wird von Jupiter regiert, dem Planeten des Wachstums und des Glücks. Deine Intuition ist ausgeprägt, und oft spürst du, was andere brauchen, noch ehe sie darum bitten. Deinen Freunden hältst du unerschütterlich die Treue und gehst mit ihnen durch dick und dünn. Du bist von Grund auf zuversichtlich und siehst fast immer die Sonnenseite des Lebens. Du träumst von weiten Reisen und neuen Horizonten, und mit deinem unbeschwerten Charme gewinnst du Freunde, wohin du auch kommst.</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation>Roter Karneol</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation>Kunstsinn, Eleganz, Würde</translation>
    </message>
    <message>
        <source>You are most compatible with Owl and Bear. You also get along really well with Crane, Swan and Bee.</source>
        <translation>Am besten passt du zu Eule und Bär. Richtig gut verstehst du dich auch mit Kranich, Schwan und Biene.</translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation>Draht zur Geisterwelt</translation>
    </message>
    <message>
        <source>As the symbol signifies, you delight in sensuous pleasures: soft fabrics, fine food and warm sunlight. You know your own worth and never settle for less than you deserve. Earth rules you, keeping your feet on the ground even as your creativity reaches high. You show deep affection for your family and friends, though you choose carefully whom you let near. There is a natural nobility in the way you carry yourself. </source>
        <translation>Wie es das Sinnbild verrät, liebst du sinnliche Genüsse: weiche Stoffe, gutes Essen und warmes Sonnenlicht. Du kennst deinen Wert und gibst dich nie mit weniger zufrieden, als dir zusteht. Die Erde regiert dich und hält dich auf dem Boden, auch wenn deine Kreativität hoch hinauswill. Deiner Familie und deinen Freunden schenkst du tiefe Zuneigung, doch wen du nah an dich heranlässt, wählst du sorgfältig aus. In deiner Haltung liegt ein natürlicher Adel.</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Lachs</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation>Wandlung, Intelligenz, Tatkraft</translation>
    </message>
    <message>
        <source>You get along with Otter, Seal and Goose too. Adder and Stag are your most compatible signs. </source>
        <translation>Auch mit Otter, Robbe und Gans kommst du gut aus. Am besten aber passt du zu Schlange und Hirsch.</translation>
    </message>
    <message>
        <source>Ruled by Mercury, you have a quick, reasoning mind that can untangle almost any problem. You are watchful by nature, noticing small signs others miss, and weigh them before you act. People turn to you for leadership because you stay calm and clear-headed. You set trends rather than follow them, and your ideas spread far. Beneath your practical side lies a rich spiritual life that guides you upstream against every current.</source>
        <translation>Merkur regiert dich und schenkt dir einen schnellen, klar denkenden Verstand, der fast jedes Problem entwirren kann. Du bist von Natur aus wachsam, bemerkst kleine Zeichen, die anderen entgehen, und wägst sie ab, bevor du handelst. Die Menschen folgen gern deiner Führung, weil du ruhig und besonnen bleibst. Du setzt Trends, statt ihnen zu folgen, und deine Ideen ziehen weite Kreise. Unter deiner praktischen Seite liegt ein reiches spirituelles Leben, das dich&#xa0;– wie den Lachs&#xa0;– gegen den Strom schwimmen lässt.</translation>
    </message>
    <message>
        <source>Swan</source>
        <translation>Schwan</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Graceful, Loving, Beauty</source>
        <translation>Anmut, Liebe, Schönheit</translation>
    </message>
    <message>
        <source>Owl, Cat and Bear are also signs whose company you will enjoy. Still, you are most compatible of all with Crane and Bee.</source>
        <translation>Auch die Gesellschaft von Eule, Katze und Bär genießt du. Am allerbesten aber passt du zu Kranich und Biene.</translation>
    </message>
    <message>
        <source>If Swan is your sign, you move through life with modesty and gentleness. Venus, the planet of love and beauty, rules you, giving you a fine sense of beauty in art, nature and people. You adapt easily to new places and new company, gliding over rough water with grace. Your self-confidence is calm rather than showy, and others feel at ease around you. You love deeply and faithfully. </source>
        <translation>Ist der Schwan dein Zeichen, gehst du bescheiden und sanftmütig durchs Leben. Venus, der Planet der Liebe und der Schönheit, regiert dich und schenkt dir ein feines Gespür für das Schöne in Kunst, Natur und Menschen. An neue Orte und neue Gesellschaft gewöhnst du dich leicht und gleitest voller Anmut auch über raues Wasser. Dein Selbstvertrauen ist still statt auftrumpfend, und in deiner Nähe fühlen sich andere wohl. Du liebst tief und treu.</translation>
    </message>
    <message>
        <source>Goose</source>
        <translation>Gans</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation>Ausdauer, Energie, Wachsamkeit</translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Stag, Salmon and Adder are also faithful companions for you.</source>
        <translation>Am besten passt du zu Robbe und Otter. Auch Hirsch, Lachs und Schlange sind dir treue Gefährten.</translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation>Innere Führung</translation>
    </message>
    <message>
        <source>You are most influenced by the Moon, which makes you sensitive to the moods of those around you and steady through the changes of life. You are generous with your time and your heart, yet prudent with money, and you seldom spend what you have not earned. Your quick wit brightens every gathering you join. You are protective of your family and friends, watching over them like a guardian. You love beauty in all its forms, from a well-tended home to a sunset over calm water. </source>
        <translation>Am stärksten prägt dich der Mond: Er macht dich empfänglich für die Stimmungen der Menschen um dich herum und gibt dir Halt in den Wechselfällen des Lebens. Mit deiner Zeit und deinem Herzen bist du großzügig, mit Geld dagegen umsichtig, und selten gibst du aus, was du nicht verdient hast. Dein schlagfertiger Witz belebt jede Runde. Über Familie und Freunde wachst du wie ein Schutzengel. Du liebst das Schöne in all seinen Formen, vom gepflegten Zuhause bis zum Sonnenuntergang über stillem Wasser.</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>Eule</translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation>Jaspis</translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation>Pluto</translation>
    </message>
    <message>
        <source>Vision, Wisdom, Change</source>
        <translation>Weitblick, Weisheit, Wandel</translation>
    </message>
    <message>
        <source>You are most compatible with Cat and Bear. Bee, Swan and Crane are also very good company.</source>
        <translation>Am besten passt du zu Katze und Bär. Auch mit Biene, Schwan und Kranich bist du in bester Gesellschaft.</translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation>Gespür für Ungesagtes</translation>
    </message>
    <message>
        <source>You have a powerful presence that fills a room even when you say nothing at all. Your imagination is vivid, and you see possibilities hidden in the dark. You are sensitive to the feelings of others, yet you keep a certain detachment that lets you judge wisely. Pluto, the planet of depths and transformation, rules you and gives you a passion that smoulders quietly yet never goes out. </source>
        <translation>Du hast eine starke Ausstrahlung, die einen Raum erfüllt, selbst wenn du gar nichts sagst. Deine Fantasie ist lebhaft, und du erkennst Möglichkeiten, die im Dunkeln verborgen liegen. Für die Gefühle anderer hast du ein feines Gespür und bewahrst dir doch eine gewisse Distanz, die dich weise urteilen lässt. Pluto, der Planet der Tiefe und der Wandlung, regiert dich und schenkt dir eine Leidenschaft, die still glimmt und doch nie erlischt.</translation>
    </message>
    <message>
        <source>Raven</source>
        <translation>Rabe</translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation>Lapislazuli</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation>Scharfsinn, Initiative, Intelligenz</translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Salmon. Adder, Cat and Crane also match you well.</source>
        <translation>Am besten passt du zu Robbe und Lachs. Auch mit Schlange, Katze und Kranich verstehst du dich gut.</translation>
    </message>
    <message>
        <source>The dominating lord of your sign is Saturn, the planet of discipline and time. You show remarkable determination when times are hard, and setbacks only make you more resolute. You work methodically, one careful step after another, and you seldom lose your way. You love harmony and order, at home and at work, and bring calm to chaos. People trust you, because you keep your promises and guard their secrets loyally. </source>
        <translation>Der mächtige Herr deines Zeichens ist Saturn, der Planet der Disziplin und der Zeit. In schweren Zeiten zeigst du bemerkenswerte Entschlossenheit, und Rückschläge machen dich nur noch standhafter. Du arbeitest methodisch, einen umsichtigen Schritt nach dem anderen, und kommst nur selten vom Weg ab. Du liebst Harmonie und Ordnung, zu Hause wie bei der Arbeit, und bringst Ruhe ins Chaos. Die Menschen vertrauen dir, weil du deine Versprechen hältst und ihre Geheimnisse treu bewahrst.</translation>
    </message>
    <message>
        <source>Wren</source>
        <translation>Zaunkönig</translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation>Schwarze Perle</translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation>Universum</translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation>Bescheidenheit, Klugheit, Wehrhaftigkeit</translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation>Du passt zu allen Zeichen.</translation>
    </message>
    <message>
        <source>You are an exceptional soul and you do things your own way, whatever others may think. Ambition drives you, yet you keep a deep spiritual life and a kind heart. Above all you love your freedom and will not let anyone cage you.</source>
        <translation>Du bist eine außergewöhnliche Seele und gehst deinen eigenen Weg, ganz gleich, was andere denken. Ehrgeiz treibt dich an, und doch bewahrst du dir ein tiefes spirituelles Leben und ein gütiges Herz. Deine Freiheit liebst du über alles, und in einen Käfig sperren lässt du dich von niemandem.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Names your Celtic animal birth sign from your date of birth. Without options it opens its window.</source>
        <translation>Ermittelt das keltische Tierzeichen zu einem Geburtsdatum. Ohne Optionen startet das Programm mit seinem Fenster.</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>--report needs --sign.</source>
        <translation>--report ist nur zusammen mit --sign möglich.</translation>
    </message>
    <message>
        <source>%1 is no date of the form YYYY-MM-DD, such as 1988-08-15.</source>
        <translation>%1 ist kein Datum im Format JJJJ-MM-TT (z. B. 1988-08-15).</translation>
    </message>
    <message>
        <source>cannot write %1: the report is written to a file named *.rtf, *.pdf or *.odt</source>
        <translation>%1 kann nicht geschrieben werden: Der Dateiname muss auf .rtf, .pdf oder .odt enden.</translation>
    </message>
    <message>
        <source>With --sign, also write the sign&apos;s report to FILE, in the format its suffix names (.rtf: Rich Text Format, .pdf: PDF document, .odt: OpenDocument text).</source>
        <translation>Schreibt zusammen mit --sign den Bericht in DATEI; das Format richtet sich nach der Dateiendung (.rtf: Rich-Text-Format, .pdf: PDF-Dokument, .odt: OpenDocument-Text).</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>In die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>cannot save the report as %1: %2</source>
        <translation>Der Bericht kann nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Print the sign of the date of birth DATE (YYYY-MM-DD, such as 1988-08-15) as the result window shows it, and exit without a window. A date the main window does not offer, or one that does not exist, is refused with the reason and exit status 2.</source>
        <translation>Gibt das Tierzeichen zum Geburtsdatum DATUM (JJJJ-MM-TT, zum Beispiel 1988-08-15) so aus, wie es das Ergebnisfenster zeigt, und beendet sich, ohne ein Fenster zu öffnen. Ein Datum, das das Hauptfenster nicht anbietet oder das es nicht gibt, wird mit Begründung abgelehnt; das Programm endet dann mit Status 2.</translation>
    </message>
    <message>
        <source>--report needs a file name.</source>
        <translation>--report braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>cannot open a window: no display is named in DISPLAY or WAYLAND_DISPLAY. Without a window, try --sign or --help.</source>
        <translation>Es kann kein Fenster geöffnet werden: DISPLAY und WAYLAND_DISPLAY nennen keine Anzeige. Ohne Fenster helfen --sign und --help weiter.</translation>
    </message>
    <message>
        <source>%1 is not a date the main window offers: years %2 to %3, months 01 to 12, days 01 to 31.</source>
        <translation>%1 ist kein Datum, das das Hauptfenster anbietet: Jahre %2 bis %3, Monate 01 bis 12, Tage 01 bis 31.</translation>
    </message>
    <message>
        <source>cannot open a window: the display named in DISPLAY or WAYLAND_DISPLAY cannot be reached. Without a window, try --sign or --help.</source>
        <translation>Es kann kein Fenster geöffnet werden: Die Anzeige aus DISPLAY oder WAYLAND_DISPLAY ist nicht erreichbar. Ohne Fenster helfen --sign und --help weiter.</translation>
    </message>
</context>
<context>
    <name>ExitScreenTexts</name>
    <message>
        <source>Programs like this one can only be created and maintained with your support. The best way to give it is to visit the Orrelsoft forum regularly and take part in all its discussions. Please support us by visiting our forum often.</source>
        <translation>Programme wie dieses können nur mit deiner Unterstützung entstehen und weiterleben. Am meisten hilfst du uns, wenn du regelmäßig das Orrelsoft-Forum besuchst und dort mitdiskutierst. Bitte schau oft bei uns vorbei!</translation>
    </message>
    <message>
        <source>Please do visit the Orrelsoft discussion forum regularly and take an active part in it. Without your visits and your posts we cannot support and maintain our programs, so your help on the forum keeps them going.</source>
        <translation>Besuche bitte regelmäßig das Diskussionsforum von Orrelsoft und mach aktiv mit. Ohne deine Besuche und Beiträge können wir unsere Programme nicht betreuen und pflegen&#xa0;– deine Hilfe im Forum hält sie am Leben.</translation>
    </message>
    <message>
        <source>The Orrelsoft forum is a free online discussion forum. Please visit it regularly and take part in it, as every visit helps us develop and maintain this program.</source>
        <translation>Das Orrelsoft-Forum ist ein kostenloses Online-Diskussionsforum. Besuche es bitte regelmäßig und mach mit&#xa0;– jeder Besuch hilft uns, dieses Programm weiterzuentwickeln und zu pflegen.</translation>
    </message>
    <message>
        <source>The Orrelsoft forum needs your help. By visiting it regularly and taking an active part in its discussions, you help us maintain this program and develop many more. Please support us on our forum.</source>
        <translation>Das Orrelsoft-Forum braucht deine Hilfe. Wenn du es regelmäßig besuchst und aktiv mitdiskutierst, hilfst du uns, dieses Programm zu pflegen und viele weitere zu entwickeln. Bitte unterstütze uns im Forum!</translation>
    </message>
    <message>
        <source>If you enjoyed this program, you will love the other programs from Orrelsoft. Our catalogue holds software for astrology, psychic readings, tarot, numerology and the occult, all ready for you to download and try today. Whether you are curious about the stars, the cards or the meaning of numbers, there is a program waiting for you. Click the link below to see them all.</source>
        <translation>Hat dir dieses Programm gefallen? Dann wirst du die anderen Programme von Orrelsoft lieben. Unser Katalog bietet Software für Astrologie, Hellsehen, Tarot, Numerologie und Okkultes&#xa0;– alles bereit, um es noch heute herunterzuladen und auszuprobieren. Ob dich die Sterne, die Karten oder die Bedeutung der Zahlen reizen: Hier wartet ein Programm auf dich. Über den Link unten findest du sie alle.</translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>The friendliest online forum for astrology, tarot and the occult. Thousands of members share their insights every day. Visit www.orrelsoft.com now!</source>
        <translation>Das freundlichste Online-Forum für Astrologie, Tarot und Okkultes: Tausende Mitglieder teilen dort täglich ihr Wissen. Besuche jetzt www.orrelsoft.com!</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Co-Branding: Platziere hier Namen und Link deiner Website und gewinne treue Besucher. Details unter „Hilfe“. Klicke hier für mehr Infos zum Co-Branding.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Gründe dein eigenes Internet-Business und verdiene online Geld. Biete diese Software unter deiner eigenen Marke auf deiner Website an. Hier erfährst du mehr.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Mein keltisches &amp;Tierzeichen ermitteln</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Unsere &amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber Tarnholt</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>Online &amp;Geld verdienen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <translation>Bitte gib nur die Buchstaben A bis Z ein (keine Umlaute, kein ß, keine Ziffern oder Sonderzeichen).</translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation>Bitte gib deinen Vornamen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation>Bitte gib deinen Nachnamen ein.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Diesen Tag gibt es im Februar dieses Jahres nicht. Bitte prüfe Tag und Monat.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Dieser Monat hat nur 30 Tage. Bitte prüfe Tag und Monat.</translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name deines Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse deines Freundes</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Deine Nachricht</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte gib zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Bitte gib deine E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte gib deine Nachricht ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte gib den Namen deines Freundes ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte gib die E-Mail-Adresse deines Freundes ein.</translation>
    </message>
</context>
<context>
    <name>ReportComposer</name>
    <message>
        <source>Celtic Birth Animal Sign:</source>
        <translation>Keltisches Tierzeichen: </translation>
    </message>
    <message>
        <source>Gaelic Name:</source>
        <translation>Gälischer Name: </translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation>Geburtsstein: </translation>
    </message>
    <message>
        <source>The Ruling Planet:</source>
        <translation>Herrscherplanet: </translation>
    </message>
    <message>
        <source>Magickal Abilties :</source>
        <translation>Magische Gabe: </translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation>Stichworte: </translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation>Passende Zeichen: </translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Wesenszüge: </translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <translation>Erstellt mit Tarnholt&#xa0;– %1</translation>
    </message>
    <message>
        <source>Celtic birth sign report: %1</source>
        <translation>Bericht zum keltischen Tierzeichen: %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation as a BCP 47 tag, such as de: saved reports say they are in it.</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>Only part of the report could be written.</source>
        <translation>Der Bericht konnte nur zum Teil geschrieben werden.</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.

%2</source>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>The report could not be put into this format.</source>
        <translation>Der Bericht ließ sich nicht in dieses Format umwandeln.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.
Check the name and try again.</source>
        <translation>Den Ordner %1 gibt es nicht.
Prüfe den Namen und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.
Check the name and try again.</source>
        <translation>%1 ist eine Datei, kein Ordner.
Prüfe den Namen und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>%1 is a folder.
Type a name for the report.</source>
        <translation>%1 ist ein Ordner.
Gib einen Namen für den Bericht ein.</translation>
    </message>
    <message>
        <source>The file %1 is read-only.
Choose another name or folder.</source>
        <translation>Die Datei %1 ist schreibgeschützt.
Wähle einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 is read-only.
Choose another folder.</source>
        <translation>Der Ordner %1 ist schreibgeschützt.
Wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Celtic birth sign report - %1</source>
        <translation>Bericht zum keltischen Tierzeichen - %1</translation>
    </message>
    <message>
        <source>%1 is a device, a pipe or a socket, not a file.
Choose another name.</source>
        <translation>%1 ist ein Gerät, eine Pipe oder ein Socket, keine Datei.
Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>The file name is %1 bytes long; the folder %2 takes names of at most %3 bytes.
Choose a shorter name.</source>
        <translation>Der Dateiname ist %1 Byte lang; im Ordner %2 dürfen Namen höchstens %3 Byte lang sein.
Wähle einen kürzeren Namen.</translation>
    </message>
</context>
<context>
    <name>ReportFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 gibt es schon.
Möchtest du die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>ReportFormat</name>
    <message>
        <source>Rich Text Format</source>
        <translation>Rich-Text-Format</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>OpenDocument text</source>
        <translation>OpenDocument-Text</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation>Tarnholt läuft bereits.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Für dieses Programm gibt es vielleicht ein Update.<byte value="xd"/>Möchtest du jetzt nachsehen?</translation>
    </message>
</context>
<context>
    <name>tarnholt::AboutDialog</name>
    <message>
        <source>Tarnholt icon</source>
        <translation>Tarnholt-Symbol</translation>
    </message>
    <message>
        <source>Tarnholt finds your Celtic animal sign from your date of birth. Each animal of the celtic zodiac is attributed with different characteristics which are reflected in your personality.</source>
        <translation>Tarnholt ermittelt dein keltisches Tierzeichen aus deinem Geburtsdatum. Jedem Tier des keltischen Tierkreises werden eigene Wesenszüge zugeschrieben, die sich in deiner Persönlichkeit widerspiegeln.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Besuche %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Gründe dein eigenes Internet-Business und verdiene online Geld. Biete diese Software unter deiner eigenen Marke auf deiner Website an.</translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation>Hier erfährst du mehr.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>tarnholt::ExitScreen</name>
    <message>
        <source>Tarnholt icon</source>
        <translation>Tarnholt-Symbol</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Besuche jetzt %1!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Empfiehl uns weiter</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt &amp;weiterempfehlen</translation>
    </message>
    <message>
        <source>Download Orrelsoft</source>
        <translation>Orrelsoft-Downloads</translation>
    </message>
    <message>
        <source>Click Here To Visit Orrelsoft</source>
        <translation>Besuche jetzt Orrelsoft</translation>
    </message>
</context>
<context>
    <name>tarnholt::MainWindow</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Tarnholt gives you the result based on your date if birth. Get started now!</source>
        <translation>Entdecke jetzt, was dein keltisches Tierzeichen über dich verrät. Tarnholt ermittelt es aus deinem Geburtsdatum. Leg gleich los!</translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation>Bitte fülle die folgenden Felder aus:</translation>
    </message>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <translation>Name und Geburtsdatum</translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation>2. Vorname:</translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <translation>Geburtsdatum: </translation>
    </message>
    <message>
        <source>Month Of Birth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Year Of Birth</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation>Tag der Geburt</translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation>Mein keltisches &amp;Tierzeichen ermitteln</translation>
    </message>
</context>
<context>
    <name>tarnholt::ReportWindow</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Visit the most popular online astrology forum!</source>
        <translation>Besuche das beliebteste Online-Astrologieforum!</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation>Besuche jetzt %1!</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Gründe dein eigenes Internet-Business und verdiene online Geld. Biete diese Software unter deiner eigenen Marke auf deiner Website an. Hier erfährst du mehr.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>tarnholt::ResultWindow</name>
    <message>
        <source>Tarnholt Result</source>
        <translation>Dein Tarnholt-Ergebnis</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Wesenszüge</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Celtic Birth Animal Sign</source>
        <translation>Keltisches Tierzeichen</translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <translation>Gälischer Name</translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation>Magische Gabe</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichworte</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Passende Zeichen</translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation>Wesenszüge</translation>
    </message>
</context>
</TS>
