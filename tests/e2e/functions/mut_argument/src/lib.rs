pub fn configure(speed: u8, mut label: String, later: Missing) {}
