# Every screen with the keyboard alone and with a game controller alone, through the focus ring:
# the state dump's "focus" names the last button the ring pressed. (The whole run from the title to
# a won level with the controller is tests/garage/pad_flow_test.cpp; the story, the guide, the map
# and the win panel with the controller are played there, the showcase in showcase_flow_test.cpp.)
set(FOCUS_SCRIPTS @SOURCE@/tests/data/scripts)
rumbler_e2e(focus_title_keys --headless --seed 7 --seconds 1.5 --data-dir @WORK@/data
            --input ${FOCUS_SCRIPTS}/focus_title_keys.txt
            CHECK state:focus.lastPressed=Canvas/StartPanel/Start state:prefs.StartStoryEnd=1)
rumbler_e2e(focus_garage_pad --headless --seed 7 --scene House --seconds 4 --data-dir @WORK@/data
            --input ${FOCUS_SCRIPTS}/focus_garage_pad.txt
            CHECK state:game.setMatter.0=0 state:focus.presses=2 state:garage.plane=House
                  state:focus.lastPressed=Canvas/House/SelectPlane/Tips/0 state:garage.tab=0)
rumbler_e2e(focus_pause_keys --headless --seed 7 --scene DriveCar --node 1 --seconds 3 --data-dir @WORK@/data
            --input ${FOCUS_SCRIPTS}/focus_pause_keys.txt
            CHECK state:scene=House state:focus.lastPressed=GameCanvas/BackMenuPlane/Tip/Yes)
rumbler_e2e(focus_pause_pad --headless --seed 7 --scene DriveCar --node 1 --seconds 4 --data-dir @WORK@/data
            --input ${FOCUS_SCRIPTS}/focus_pause_pad.txt
            CHECK state:scene=House state:focus.presses=1 state:focus.lastPressed=GameCanvas/BackMenuPlane/Tip/Yes)
rumbler_e2e(focus_loss_keys --headless --seed 7 --scene DriveCar --node 1 --seconds 4 --data-dir @WORK@/data
            --input ${FOCUS_SCRIPTS}/focus_loss_keys.txt
            CHECK state:scene=House state:focus.presses=2 state:focus.lastPressed=GameCanvas/IsLosePlane/BackHouse)
rumbler_e2e(focus_loss_pad --headless --seed 7 --scene DriveCar --node 1 --seconds 2.5 --data-dir @WORK@/data
            --input ${FOCUS_SCRIPTS}/focus_loss_pad.txt
            CHECK state:scene=DriveCar state:focus.lastPressed=GameCanvas/LosePlane/Tip/Yes event:Revive)
rumbler_e2e(focus_help_keys --headless --seed 7 --scene DriveCar --node 1 --seconds 3.5 --data-dir @WORK@/data
            --input ${FOCUS_SCRIPTS}/focus_help_keys.txt
            CHECK state:tutorial.help.open=true state:tutorial.help.page=燃料装置 event:开启帮助首页)
rumbler_e2e(focus_help_pad --headless --seed 7 --scene DriveCar --node 1 --seconds 5 --data-dir @WORK@/data
            --input ${FOCUS_SCRIPTS}/focus_help_pad.txt
            CHECK state:tutorial.help.open=false state:focus.presses=2
                  state:focus.lastPressed=HelpPlane/HelpTip/Tip/首页/燃料装置 event:开启帮助首页)
rumbler_e2e(focus_settings_pad --headless --seed 7 --scene DriveCar --node 1 --seconds 3.5 --lang en --data-dir @WORK@/data
            --input ${FOCUS_SCRIPTS}/focus_settings_pad.txt
            CHECK state:settings.open=false state:focus.lastPressed=GameCanvas/BackMenuPlane/Tip/SettingsBtn
                  state:focus.ring=GameCanvas/BackMenuPlane/Tip/No state:scene=DriveCar)
