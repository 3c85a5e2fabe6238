#[derive(KestrionAvroDecode)]
pub enum Commands {
    #[kestrion_request]
    #[next_response(Status, Stats)]
    Get(u8),
    #[kestrion_response]
    Status(u8),
}
