<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Colors</name>
    <message>
        <source>preto</source>
        <translation>black</translation>
    </message>
    <message>
        <source>bordô</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>verde-escuro</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>oliva</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>azul-marinho</source>
        <translation>navy blue</translation>
    </message>
    <message>
        <source>roxo</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>azul-petróleo</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>cinza</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>prata</source>
        <translation>silver</translation>
    </message>
    <message>
        <source>vermelho</source>
        <translation>red</translation>
    </message>
    <message>
        <source>verde</source>
        <translation>green</translation>
    </message>
    <message>
        <source>amarelo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>azul</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>fúcsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>ciano</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>branco</source>
        <translation>white</translation>
    </message>
    <message>
        <source>cinza-claro</source>
        <translation>light grey</translation>
    </message>
</context>
<context>
    <name>CreatureTable</name>
    <message>
        <source>Planta e Veneno</source>
        <translation>Grass and Poison</translation>
    </message>
    <message>
        <source>Fogo</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Fogo e Voador</source>
        <translation>Fire and Flying</translation>
    </message>
    <message>
        <source>Agua</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Inseto</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Inseto e Voador</source>
        <translation>Bug and Flying</translation>
    </message>
    <message>
        <source>Normal e Voador</source>
        <translation>Normal and Flying</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Veneno</source>
        <translation>Poison</translation>
    </message>
    <message>
        <source>Eletrico</source>
        <translation>Electric</translation>
    </message>
    <message>
        <source>Terra</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>Veneno e Voador</source>
        <translation>Poison and Flying</translation>
    </message>
    <message>
        <source>Inseto e Planta</source>
        <translation>Bug and Grass</translation>
    </message>
    <message>
        <source>Inseto e Veneno</source>
        <translation>Bug and Poison</translation>
    </message>
    <message>
        <source>Lutador</source>
        <translation>Fighting</translation>
    </message>
    <message>
        <source>Psiquico</source>
        <translation>Psychic</translation>
    </message>
    <message>
        <source>Agua e Veneno</source>
        <translation>Water and Poison</translation>
    </message>
    <message>
        <source>Pedra</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Agua e Psiquico</source>
        <translation>Water and Psychic</translation>
    </message>
    <message>
        <source>Agua e Gelo</source>
        <translation>Water and Ice</translation>
    </message>
    <message>
        <source>Fantasma</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>Planta e Psiquico</source>
        <translation>Grass and Psychic</translation>
    </message>
    <message>
        <source>Terra e Pedra</source>
        <translation>Ground and Rock</translation>
    </message>
    <message>
        <source>Planta</source>
        <translation>Grass</translation>
    </message>
    <message>
        <source>Gelo e Psiquico</source>
        <translation>Ice and Psychic</translation>
    </message>
    <message>
        <source>Agua e Voador</source>
        <translation>Water and Flying</translation>
    </message>
    <message>
        <source>Pedra e Agua</source>
        <translation>Rock and Water</translation>
    </message>
    <message>
        <source>Gelo e Voador</source>
        <translation>Ice and Flying</translation>
    </message>
    <message>
        <source>Eletrico e Voador</source>
        <translation>Electric and Flying</translation>
    </message>
    <message>
        <source>Dragão</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Não evolui</source>
        <translation>Does not evolve</translation>
    </message>
    <message>
        <source>%1 e %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 ou %2 ou %3</source>
        <translation>%1 or %2 or %3</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Cannot open file %1</translation>
    </message>
    <message>
        <source>No audio device is available to play the music</source>
        <translation>No audio device is available to play the music</translation>
    </message>
    <message>
        <source>No General MIDI sound font is installed (the package timgm6mb-soundfont has one)</source>
        <translation>No General MIDI sound font is installed (the package timgm6mb-soundfont has one)</translation>
    </message>
    <message>
        <source>The music cannot be played: %1</source>
        <translation>The music cannot be played: %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Cannot create file %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG error #%1</translation>
    </message>
    <message>
        <source>%1 is larger than any MIDI file the player plays</source>
        <translation>%1 is larger than any MIDI file the player plays</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a delta time runs past the end of its track</source>
        <translation>%1 is a damaged MIDI file: a delta time runs past the end of its track</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a delta time is longer than four bytes</source>
        <translation>%1 is a damaged MIDI file: a delta time is longer than four bytes</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: an event runs past the end of its track</source>
        <translation>%1 is a damaged MIDI file: an event runs past the end of its track</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a meta event runs past the end of its track</source>
        <translation>%1 is a damaged MIDI file: a meta event runs past the end of its track</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a meta event is longer than four bytes</source>
        <translation>%1 is a damaged MIDI file: a meta event is longer than four bytes</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a system exclusive message runs past the end of its track</source>
        <translation>%1 is a damaged MIDI file: a system exclusive message runs past the end of its track</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a system exclusive message is longer than four bytes</source>
        <translation>%1 is a damaged MIDI file: a system exclusive message is longer than four bytes</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a data byte comes without a status</source>
        <translation>%1 is a damaged MIDI file: a data byte comes without a status</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a data byte is out of range</source>
        <translation>%1 is a damaged MIDI file: a data byte is out of range</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: it holds a system message that has no place in a file</source>
        <translation>%1 is a damaged MIDI file: it holds a system message that has no place in a file</translation>
    </message>
    <message>
        <source>%1 is not a MIDI file</source>
        <translation>%1 is not a MIDI file</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: its header runs past the end of the file</source>
        <translation>%1 is a damaged MIDI file: its header runs past the end of the file</translation>
    </message>
    <message>
        <source>%1 is a MIDI file of format %2, which the player does not play</source>
        <translation>%1 is a MIDI file of format %2, which the player does not play</translation>
    </message>
    <message>
        <source>%1 is a MIDI file timed in SMPTE frames, which the player does not play</source>
        <translation>%1 is a MIDI file timed in SMPTE frames, which the player does not play</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: its header gives no ticks per quarter note</source>
        <translation>%1 is a damaged MIDI file: its header gives no ticks per quarter note</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: a chunk runs past the end of the file</source>
        <translation>%1 is a damaged MIDI file: a chunk runs past the end of the file</translation>
    </message>
    <message>
        <source>%1 is a damaged MIDI file: it has no track</source>
        <translation>%1 is a damaged MIDI file: it has no track</translation>
    </message>
    <message>
        <source>%1 is longer than any MIDI file the player plays</source>
        <translation>%1 is longer than any MIDI file the player plays</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Splash</source>
        <translation>Splash</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Readme</source>
        <translation>Readme</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Avançar</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Tipo :</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Evolui para :</source>
        <translation>Evolves into :</translation>
    </message>
    <message>
        <source>Poder</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Ataque</source>
        <translation>Attack</translation>
    </message>
    <message>
        <source>Defesa</source>
        <translation>Defense</translation>
    </message>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Especial</source>
        <translation>Special</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>V</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Sp</translation>
    </message>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Som - Ligar</source>
        <translation>Sound - On</translation>
    </message>
    <message>
        <source>Som - Desligar</source>
        <translation>Sound - Off</translation>
    </message>
    <message>
        <source>Primeiro</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Ultimo</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Talvero Versão %1</source>
        <translation>Talvero Version %1</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Sobre Talvero...</source>
        <translation>About Talvero...</translation>
    </message>
    <message>
        <source>Versão %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Criaturas e nomes são marcas de seus donos.</source>
        <translation>Creatures and names are their owners&apos; trademarks.</translation>
    </message>
    <message>
        <source>Todos os direitos reservados.</source>
        <translation>All rights reserved.</translation>
    </message>
    <message>
        <source>Atualizar o Talvero na Ondravel</source>
        <translation>Update Talvero at Ondravel</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Procurar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Digite o nome do Pokemon:</source>
        <translation>Type the Pokemon&apos;s name:</translation>
    </message>
    <message>
        <source>Nome do Pokemon</source>
        <translation>Pokemon&apos;s name</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Para usar algum desses icones,</source>
        <translation>To use one of these icons,</translation>
    </message>
    <message>
        <source>basta clicar em cima deles e</source>
        <translation>just click on it and it will</translation>
    </message>
    <message>
        <source>eles serão criados na pasta save</source>
        <translation>be created in the save folder</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>Sair do Rezo-Ziviro</source>
        <translation>Exit Rezo-Ziviro</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Som</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Escolha a Musica</source>
        <translation>Choose the Music</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Musica 1</source>
        <translation>Music 1</translation>
    </message>
    <message>
        <source>Musica 2</source>
        <translation>Music 2</translation>
    </message>
    <message>
        <source>Musica 3</source>
        <translation>Music 3</translation>
    </message>
    <message>
        <source>Musica 4</source>
        <translation>Music 4</translation>
    </message>
</context>
</TS>
