<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Stag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crystal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truthfulness, Dignity, Self- Reliance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with salmon and adder. Other signs you get along well with are seal, goose and otter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Deer with elaborate branched horns, the stag has long stood for majesty and the quiet authority of the woods. Born under this sign, you carry yourself with natural dignity, and people sense you will not be hurried or pushed around. You love independence and guard it keenly; you are happiest on the move, exploring new roads and far lands. The Sun rules you, lending warmth, pride and a steady inner light.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peridot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uranus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconventional, Secretive, Tolerant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with Bee and Swan. You also tend to get along well with Cat, Owl and Bear.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability to perform magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruled by Uranus, these people are brave and tenacious, and you are no exception: once you set your mind on a goal, you see it through. You keep hidden resources in reserve and reveal them only when the time is right. Your keen intelligence is matched by tact, so you can tell hard truths gently. Your outlook is unorthodox: you delight in a path nobody else has tried.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neptune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional, Psychic, Spiritual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with Otter and Goose. Adder, Salmon and Stag are also quite compatible with you. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interaction with Faeries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Celtic animal sign belongs to people of deep love and fine sensitivity. You notice everything around you, from a change in the weather to a shift in a friend&apos;s mood, and you rarely miss what goes unsaid. Your spiritual life runs deep, and you feel at home with the mysteries others avoid. Compassion comes naturally to you, so people bring you their troubles. Your artistic mind turns those feelings into music, colour and words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original, Self-Made, Instinctive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crane, Bee and Swan are also welcome company for you. Even so, you are most compatible of all with Owl and Cat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability to go to the other world</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>According to ancient knowledge, the bear is a creature of great power and firm resolve, and so are you. Mars, your ruler, gives you fire and the will to fight for what matters. You trust your own instincts and set clear goals, then move toward them step by step. Your courage shows most when others waver. You hold your forefathers in deep respect and keep their stories alive for those who come after you. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonstone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healing, Change, Vigorous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with Stag and Salmon. You will also get along very well with Seal, Goose and Otter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon, the planet of tides and cycles, rules over you and keeps you in tune with the deep rhythms of life. The adder stands for life energy and renewal: just as it sheds its old scales to reveal fresh ones, you can let go of the past and begin again, stronger each time. Family bonds mean a great deal to you, and you guard the people you love fiercely. You are also a pioneer at heart, eager to walk where nobody has walked before and to bring back healing for others. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vulcan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychic, Helpful, Homely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with Crane and Swan. Bear, Cat and Owl are also signs you will enjoy spending time with. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability to predict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In symbolic level, Bee stands for order, diligence and a well-run community. Like the busy insect, you are organised and hardworking, and you rarely leave a task half done. You are sociable and warm-hearted, happiest among friends and family in a home full of life. Vulcan, the smith of the gods, rules you and lends you the skill to forge something new from raw material. You communicate with ease, and your innovative ideas often surprise those around you. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intuitive, Imaginative, Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with Goose and Seal. Salmon, Stag and Adder also make great companions for you. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shamanic Powers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Celtic Animal sign is ruled by Jupiter, the planet of growth and good fortune. Your intuition is sharp, and you often sense what people need before they ask. You are fiercely loyal to your friends and stand by them through thick and thin. A true optimist at heart, you see the bright side of almost everything. You dream of long journeys and new horizons, and your easy charm wins you friends wherever you go. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Carnelian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artistic, Elegant, Dignified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with Owl and Bear. You also get along really well with Crane, Swan and Bee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability to interact with spirits and ghosts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the symbol signifies, you delight in sensuous pleasures: soft fabrics, fine food and warm sunlight. You know your own worth and never settle for less than you deserve. Earth rules you, keeping your feet on the ground even as your creativity reaches high. You show deep affection for your family and friends, though you choose carefully whom you let near. There is a natural nobility in the way you carry yourself. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transformation, Intelligence, Motivation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You get along with Otter, Seal and Goose too. Adder and Stag are your most compatible signs. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruled by Mercury, you have a quick, reasoning mind that can untangle almost any problem. You are watchful by nature, noticing small signs others miss, and weigh them before you act. People turn to you for leadership because you stay calm and clear-headed. You set trends rather than follow them, and your ideas spread far. Beneath your practical side lies a rich spiritual life that guides you upstream against every current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graceful, Loving, Beauty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owl, Cat and Bear are also signs whose company you will enjoy. Still, you are most compatible of all with Crane and Bee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Swan is your sign, you move through life with modesty and gentleness. Venus, the planet of love and beauty, rules you, giving you a fine sense of beauty in art, nature and people. You adapt easily to new places and new company, gliding over rough water with grace. Your self-confidence is calm rather than showy, and others feel at ease around you. You love deeply and faithfully. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endurance, Energy, Watchful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Otter. Stag, Salmon and Adder are also faithful companions for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Guidance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most influenced by the Moon, which makes you sensitive to the moods of those around you and steady through the changes of life. You are generous with your time and your heart, yet prudent with money, and you seldom spend what you have not earned. Your quick wit brightens every gathering you join. You are protective of your family and friends, watching over them like a guardian. You love beauty in all its forms, from a well-tended home to a sunset over calm water. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jasper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pluto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vision, Wisdom, Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with Cat and Bear. Bee, Swan and Crane are also very good company.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ability to hear unsaid things</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have a powerful presence that fills a room even when you say nothing at all. Your imagination is vivid, and you see possibilities hidden in the dark. You are sensitive to the feelings of others, yet you keep a certain detachment that lets you judge wisely. Pluto, the planet of depths and transformation, rules you and gives you a passion that smoulders quietly yet never goes out. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lapis Lazuli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrewd, Initiator, Intelligent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are most compatible with Seal and Salmon. Adder, Cat and Crane also match you well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dominating lord of your sign is Saturn, the planet of discipline and time. You show remarkable determination when times are hard, and setbacks only make you more resolute. You work methodically, one careful step after another, and you seldom lose your way. You love harmony and order, at home and at work, and bring calm to chaos. People trust you, because you keep your promises and guard their secrets loyally. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Black Pearl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Universe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modesty, Shrewdness, Defensive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatible with all signs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are an exceptional soul and you do things your own way, whatever others may think. Ambition drives you, yet you keep a deep spiritual life and a kind heart. Above all you love your freedom and will not let anyone cage you.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tarnholt: cannot write %1: the report is written as Rich Text Format, to a file named *.rtf
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names your Celtic animal birth sign from your date of birth. Without options it opens its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the sign of the date of birth DATE (YYYY-MM-DD, such as 1988-08-15) as the result window shows it, and exit without a window. An impossible date prints the main window&apos;s message and exits with status 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --sign, also write the sign&apos;s report to FILE, in the format its suffix names (.rtf: Rich Text Format).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--report needs --sign.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarnholt: %1 is no date of the form YYYY-MM-DD, such as 1988-08-15.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExitScreenTexts</name>
    <message>
        <source>Programs like this one can only be created and maintained with your support. The best way to give it is to visit the Orrelsoft forum regularly and take part in all its discussions. Please support us by visiting our forum often.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do visit the Orrelsoft discussion forum regularly and take an active part in it. Without your visits and your posts we cannot support and maintain our programs, so your help on the forum keeps them going.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orrelsoft forum is a free online discussion forum. Please visit it regularly and take part in it, as every visit helps us develop and maintain this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Orrelsoft forum needs your help. By visiting it regularly and taking an active part in its discussions, you help us maintain this program and develop many more. Please support us on our forum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you enjoyed this program, you will love the other programs from Orrelsoft. Our catalogue holds software for astrology, psychic readings, tarot, numerology and the occult, all ready for you to download and try today. Whether you are curious about the stars, the cards or the meaning of numbers, there is a program waiting for you. Click the link below to see them all.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>The friendliest online forum for astrology, tarot and the occult. Thousands of members share their insights every day. Visit www.orrelsoft.com now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Please Enter Only Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter First Name !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Last Name !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Referral</name>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportComposer</name>
    <message>
        <source>Celtic Birth Animal Sign:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaelic Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthstone: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ruling Planet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magickal Abilties :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Generated By %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>Only part of the report could be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved as %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::AboutDialog</name>
    <message>
        <source>Tarnholt icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnholt finds your Celtic animal sign from your date of birth. Each animal of the celtic zodiac is attributed with different characteristics which are reflected in your personality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::ExitScreen</name>
    <message>
        <source>Tarnholt icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Orrelsoft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Visit Orrelsoft</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::MainWindow</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Know your Celtic Animal Birth Sign Personality now.  Tarnholt gives you the result based on your date if birth. Get started now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Fill In The Below Details:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Name &amp;&amp; Date Of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name:-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Name:-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name:-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Of Birth:- </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month Of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year Of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get My Celtic &amp;Animal Birth Sign</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::ReportWindow</name>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist.
Check the name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the most popular online astrology forum!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tarnholt::ResultWindow</name>
    <message>
        <source>Tarnholt Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celtic Birth Animal Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaelic Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Ruling Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magickal Abilties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics :-</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
