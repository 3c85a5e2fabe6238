const SERVER_PERMISSIONS: &[&str] = &["network"];

#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_permissions(SERVER_PERMISSIONS)]
    #[kestrion_permissions(SERVER_PERMISSIONS)]
    pub speed: u8,
}
