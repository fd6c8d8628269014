# The settings over the level's pause menu: Escape closes them and leaves the pause menu and the
# paused game as they were (game time stands at the second the menu opened).
rumbler_e2e(settings_over_pause --headless --scene DriveCar --node 1 --seconds 3 --lang en --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/settings_over_pause.txt
            CHECK state:settings.open=false state:time<1.1 state:time>0.9)
# The garage's settings pause the game while they show and resume it on the way back.
rumbler_e2e(settings_pause_garage --headless --scene House --seconds 3 --lang en --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/settings_choose.txt
            CHECK event:游戏暂停 event:游戏继续 state:settings.open=false state:settings.fullScreen=true)
# The same overlay with a game controller alone: reading aloud, on by default in English, is off.
rumbler_e2e(settings_pad --headless --scene House --seconds 3 --lang en --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/settings_pad.txt
            CHECK state:settings.open=false state:settings.readAloud=false "state:prefs.read aloud=0")
# The level stands still while the window is minimised or behind another one and goes on when
# it comes back: 1.5 s of the 4 s run pass without game time, and the music is held meanwhile.
rumbler_e2e(window_away_pauses_level --headless --scene DriveCar --node 1 --seconds 4 --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/window_pause.txt
            CHECK event:游戏暂停 event:游戏继续 state:time>2.45 state:time<2.55)
# A level the player paused stays paused when the window comes back.
rumbler_e2e(window_back_keeps_pause_menu --headless --scene DriveCar --node 1 --seconds 3 --data-dir @WORK@/data
            --input @SOURCE@/tests/data/scripts/window_pause_menu.txt
            CHECK state:time>0.95 state:time<1.05)
