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
