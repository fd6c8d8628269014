// Bus calls the name check must refuse, and ones it must let through.
constexpr const char* kAgain = "Start";

void Faults(Bus& bus, bool on) {
    bus.Send("Strat");
    bus.AddEvent(&self, on ? "Open" : "Close", [] {});
    SendLater(prefix + "Start");
}

void Fine(Bus& bus) {
    bus.Send(core_events::kStart);  // bus.Send("in a comment")
    bus.AddEvent(Find(self, "Child"), core_events::kStart, [] { Log("a \"quoted\" line"); });
    RegisterComponent<Start>("Start", {});
}
